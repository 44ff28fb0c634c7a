#pragma once
// Writers for the two file formats the game reads its built-in pictures from.

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace art {

// Baseline JPEG through libjpeg, without chroma subsampling so that sharp coloured edges stay
// clean.
void WriteJpeg(const QImage& image, const QString& path, int quality = 92);

// An uncompressed 24-bit BMP, bottom-up.
void WriteBmp24(const QImage& image, const QString& path);

// A picture as palette indices, one byte per pixel, row by row from the top.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indices;
  std::vector<QRgb> palette;
};

// An uncompressed palette BMP with 1, 4 or 8 bits per pixel; the palette must fit the depth.
void WriteBmpIndexed(const IndexedImage& image, int bitsPerPixel, const QString& path);

// Why a picture could not be drawn or written (a missing font, an SVG source that does not load,
// a file that cannot be written). artgen stops with it; the game keeps its 800-wide pictures.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
[[noreturn]] void Fail(const QString& message);

// main() of a tool that draws pictures at build time: a Qt GUI application around `run`, an
// ArtError reported as "<tool>: <reason>" with exit status 1.
int RunArtTool(const char* tool, int argc, char** argv, int (*run)(int, char**));

}  // namespace art
