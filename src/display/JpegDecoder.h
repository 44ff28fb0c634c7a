#pragma once
// JPEG pictures, built in or replacement files, are decoded with libjpeg directly. A picture that
// cannot be decoded yields no image and the decoder's own reason, never a half-made image.
//
// A picture larger than the cabinet could ever use is refused from its header, before anything
// is allocated for it, so that a few bytes claiming a huge size cost neither memory nor time.
// Only a warning that means lost data (the file ends before the picture does) makes a picture
// undecodable; libjpeg's other warnings (stray bytes between segments, for one) are harmless.

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace zorvani {

// The largest picture the game takes: 16384 pixels a side and 64 megapixels in all.
inline constexpr int64_t kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = int64_t{64} * 1024 * 1024;

// Whether a picture of width x height fits the limits above (and is not empty).
bool PictureSizeAllowed(int64_t width, int64_t height);

struct DecodedJpeg {
  QImage image;  // null on failure
  QString error;

  bool ok() const { return !image.isNull(); }
};

DecodedJpeg DecodeJpeg(const uint8_t* data, size_t size);
DecodedJpeg DecodeJpegFile(const QString& path);

}  // namespace zorvani
