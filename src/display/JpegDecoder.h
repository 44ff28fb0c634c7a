#pragma once
// JPEG pictures, built in or replacement files, are decoded with libjpeg directly. A picture that
// cannot be decoded yields no image and the decoder's own reason, never a half-made image.

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace zorvani {

struct DecodedJpeg {
  QImage image;  // null on failure
  QString error;

  bool ok() const { return !image.isNull(); }
};

DecodedJpeg DecodeJpeg(const uint8_t* data, size_t size);
DecodedJpeg DecodeJpegFile(const QString& path);

}  // namespace zorvani
