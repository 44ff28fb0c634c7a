#include "ArtCache.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FileReplacement.h"
#include "UserFolders.h"
#include "WholeFile.h"

namespace zorvani {
namespace {

constexpr quint32 kMagic = 0x5a415254;  // "ZART"
constexpr quint32 kFormat = 1;
// Large pictures compress well and quickly at zlib's fastest level.
constexpr int kCompression = 1;

void WriteSpec(QDataStream& out, const ArtSpec& spec) {
  out << qint32(spec.cabinetWidth) << qint32(spec.densityPercent);
  for (QSize size : spec.buttonSizes) out << qint32(size.width()) << qint32(size.height());
}

ArtSpec ReadSpec(QDataStream& in) {
  ArtSpec spec;
  qint32 width = 0, density = 0;
  in >> width >> density;
  spec.cabinetWidth = width;
  spec.densityPercent = density;
  for (QSize& size : spec.buttonSizes) {
    qint32 w = 0, h = 0;
    in >> w >> h;
    size = QSize(w, h);
  }
  return spec;
}

// Writes a stream into a FileReplacement as it comes, so that no copy of the whole file is held.
class ReplacementDevice : public QIODevice {
 public:
  explicit ReplacementDevice(FileReplacement& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    return file_.Append(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
  }

 private:
  FileReplacement& file_;
};

// The rows of an RGB32 picture lie one after the other, with nothing between them (32-bit rows
// need no padding), so a picture is stored and read back as one block of bytes.
qsizetype PixelByteCount(QSize size) {
  return qsizetype{size.width()} * 4 * size.height();
}

QByteArray CompressedPixels(const QImage& image) {
  const qsizetype rowBytes = qsizetype{image.width()} * 4;
  if (image.bytesPerLine() == rowBytes)
    return qCompress(image.constBits(), PixelByteCount(image.size()), kCompression);
  QByteArray rows;  // a picture cut from a wider one: its rows gathered first
  rows.reserve(PixelByteCount(image.size()));
  for (int y = 0; y < image.height(); ++y)
    rows.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
  return qCompress(rows, kCompression);
}

// The picture of `size` over its stored pixels, which it keeps (no second copy of a picture the
// size of the cabinet); null when they are not exactly that many.
QImage FromPixelBytes(QByteArray bytes, QSize size) {
  if (bytes.size() != PixelByteCount(size)) return {};
  auto* owner = new QByteArray(std::move(bytes));
  QImage image(
      reinterpret_cast<uchar*>(owner->data()), size.width(), size.height(),
      qsizetype{size.width()} * 4, QImage::Format_RGB32,
      [](void* pixels) { delete static_cast<QByteArray*>(pixels); }, owner);
  if (image.isNull()) delete owner;  // the picture never took it over
  return image;
}

// The most a file for `spec` can hold: its pictures' pixels (zlib's fastest level never grows
// them by more than a few bytes in a thousand) and a header. Anything bigger is not one of ours
// and is not read at all.
std::size_t LargestFileFor(const ArtSpec& spec) {
  std::size_t pixels = 0;
  for (QSize size : ExpectedSizes(spec)) {
    pixels += static_cast<std::size_t>(std::max(size.width(), 0)) *
              static_cast<std::size_t>(std::max(size.height(), 0)) * 4;
  }
  return pixels + pixels / 64 + (std::size_t{1} << 16);
}

bool IsCacheFileName(std::string_view name) {
  return name.starts_with("art-") && name.ends_with(".cache");
}

struct CacheFile {
  std::string path;
  std::int64_t usedAt = 0;  // nanoseconds: the time of its last store or use
  std::uint64_t bytes = 0;
};

// The cache's own files in `folder` (regular files only: nothing a link points to is counted or
// removed), the most recently used first.
std::vector<CacheFile> CacheFiles(const std::string& folder) {
  std::vector<CacheFile> files;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return files;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsCacheFileName(entry->d_name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    files.push_back({path, std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec,
                     static_cast<std::uint64_t>(info.st_size)});
  }
  ::closedir(dir);
  std::sort(files.begin(), files.end(),
            [](const CacheFile& a, const CacheFile& b) { return a.usedAt > b.usedAt; });
  return files;
}

}  // namespace

ArtCache::ArtCache(QString folder) : folder_(std::move(folder)) {}

QString ArtCache::DefaultFolder() {
  const std::string base = CacheHome();
  // No home known: no cache, which is only an aid.
  return base.empty() ? QString() : QString::fromStdString(base) + QStringLiteral("/zorvani");
}

QString ArtCache::PathFor(const ArtSpec& spec) const {
  return QStringLiteral("%1/art-%2-w%3-d%4.cache")
      .arg(folder_, ArtVersion())
      .arg(spec.cabinetWidth)
      .arg(spec.densityPercent);
}

std::optional<RenderedArt> ArtCache::Load(const ArtSpec& spec) const {
  if (folder_.isEmpty()) return std::nullopt;
  // Opened without waiting (a FIFO planted here would hold the worker, and the program's exit,
  // for ever) and only when it is a regular file no larger than the pictures it should hold.
  const std::string path = PathFor(spec).toStdString();
  FileBytes failure;
  const OpenedFile opened = OpenRegularFile(path, LargestFileFor(spec), failure);
  if (opened.fd < 0) return std::nullopt;
  QFile file;
  if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(opened.fd);
    return std::nullopt;
  }
  QDataStream in(&file);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, format = 0;
  QString version;
  in >> magic >> format >> version;
  if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat ||
      version != ArtVersion() || ReadSpec(in) != spec) {
    return std::nullopt;
  }
  RenderedArt art;
  art.spec = spec;
  const std::vector<QSize> sizes = ExpectedSizes(spec);
  const std::vector<QImage*> pictures = art.Pictures();
  quint32 count = 0;
  in >> count;
  if (in.status() != QDataStream::Ok || count != pictures.size()) return std::nullopt;
  for (size_t i = 0; i < pictures.size(); ++i) {
    QByteArray compressed;
    in >> compressed;
    if (in.status() != QDataStream::Ok) return std::nullopt;
    // qCompress puts the length it packed in front (big-endian): a block that claims any other
    // length is refused before anything is unpacked, and qUncompress checks zlib's own checksum,
    // so a damaged block comes back empty.
    const qint64 length = qint64{sizes[i].width()} * sizes[i].height() * 4;
    if (compressed.size() < 4 || qFromBigEndian<quint32>(compressed.constData()) != length)
      return std::nullopt;
    *pictures[i] = FromPixelBytes(qUncompress(compressed), sizes[i]);
    if (pictures[i]->isNull()) return std::nullopt;
  }
  if (!in.atEnd() || !HasExpectedShape(art)) return std::nullopt;
  // Used now: the last to go when the cache is kept to its bound.
  (void)::utimensat(AT_FDCWD, path.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
  return art;
}

bool ArtCache::Store(const RenderedArt& art) const {
  if (folder_.isEmpty() || !HasExpectedShape(art) || !QDir().mkpath(folder_)) return false;
  const std::string path = PathFor(art.spec).toStdString();
  RemoveStaleTemporaryFiles(path);
  FileReplacement file(path);
  ReplacementDevice device(file);
  QDataStream out(&device);
  out.setVersion(QDataStream::Qt_6_0);
  out << kMagic << kFormat << ArtVersion();
  WriteSpec(out, art.spec);
  const std::vector<const QImage*> pictures = art.Pictures();
  out << quint32(pictures.size());
  for (const QImage* picture : pictures) out << CompressedPixels(*picture);
  // A failed write is dropped with `file`, the old file left as it was.
  if (out.status() != QDataStream::Ok || !file.Commit()) return false;
  KeepToBound(path);
  return true;
}

void ArtCache::KeepToBound(const std::string& justStored) const {
  const std::vector<CacheFile> files = CacheFiles(folder_.toStdString());
  std::size_t kept = 0;
  std::uint64_t keptBytes = 0;
  for (const CacheFile& file : files) {
    const bool newest = file.path == justStored;
    if (newest || (kept < kKeptSizes && keptBytes + file.bytes <= kKeptBytes)) {
      ++kept;
      keptBytes += file.bytes;
      continue;
    }
    ::unlink(file.path.c_str());
  }
}

}  // namespace zorvani
