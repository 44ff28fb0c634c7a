#include "ArtCache.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <utility>

#include "FileReplacement.h"
#include "UserFolders.h"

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
  QFile file(PathFor(spec));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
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
  return out.status() == QDataStream::Ok && file.Commit();
}

}  // namespace zorvani
