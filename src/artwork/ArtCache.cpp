#include "ArtCache.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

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

QByteArray PixelBytes(const QImage& image) {
  QByteArray bytes;
  const qsizetype rowBytes = qsizetype{image.width()} * 4;
  bytes.reserve(rowBytes * image.height());
  for (int y = 0; y < image.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
  return bytes;
}

// The picture of `size` from its stored pixels; null when they are not exactly that many.
QImage FromPixelBytes(const QByteArray& bytes, QSize size) {
  const qsizetype rowBytes = qsizetype{size.width()} * 4;
  if (bytes.size() != rowBytes * size.height()) return {};
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < size.height(); ++y)
    std::memcpy(image.scanLine(y), bytes.constData() + rowBytes * y, static_cast<size_t>(rowBytes));
  return image;
}

}  // namespace

ArtCache::ArtCache(QString folder) : folder_(std::move(folder)) {}

QString ArtCache::DefaultFolder() {
  const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
  const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg)
                           ? xdg
                           : QDir::homePath() + QStringLiteral("/.cache");
  return base + QStringLiteral("/zorvani");
}

QString ArtCache::PathFor(const ArtSpec& spec) const {
  return QStringLiteral("%1/art-%2-w%3-d%4.cache")
      .arg(folder_, ArtVersion())
      .arg(spec.cabinetWidth)
      .arg(spec.densityPercent);
}

std::optional<RenderedArt> ArtCache::Load(const ArtSpec& spec) const {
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
  if (!HasExpectedShape(art) || !QDir().mkpath(folder_)) return false;
  QSaveFile file(PathFor(art.spec));
  if (!file.open(QIODevice::WriteOnly)) return false;
  QDataStream out(&file);
  out.setVersion(QDataStream::Qt_6_0);
  out << kMagic << kFormat << ArtVersion();
  WriteSpec(out, art.spec);
  const std::vector<const QImage*> pictures = art.Pictures();
  out << quint32(pictures.size());
  for (const QImage* picture : pictures) out << qCompress(PixelBytes(*picture), kCompression);
  if (out.status() != QDataStream::Ok) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace zorvani
