/*
 * Writes pictures to disk as JPEG through libjpeg or as uncompressed BMP, and gives the build
 * tools their error path. Every failure goes through Fail, which throws ArtError; RunArtTool
 * catches it around a tool's run function, prints "<tool>: <reason>" and returns 1. The BMP
 * writers build the whole file in memory: Headers puts both headers into a LittleEndian byte
 * buffer, the writer appends the palette and the bottom-up pixel rows padded to RowBytes, and Save
 * writes the buffer at once. WriteJpeg instead streams scanlines straight into a stdio file.
 */
#include "ImageFiles.h"

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <QFile>
#include <QGuiApplication>

namespace art {

int RunArtTool(const char* tool, int argc, char** argv, int (*run)(int, char**)) {
  // The application exists before `run` so fonts and painting work, and it lives until `run`
  // returns; only ArtError is caught, so other exceptions pass through.
  QGuiApplication app(argc, argv);
  try {
    return run(argc, argv);
  } catch (const ArtError& error) {
    std::fprintf(stderr, "%s: %s\n", tool, error.what());
    return 1;
  }
}

void Fail(const QString& message) {
  throw ArtError(message.toStdString());
}

void WriteJpeg(const QImage& image, const QString& path, int quality) {
  // RGB888 stores 3 bytes per pixel in R, G, B order, which matches input_components = 3 and
  // JCS_RGB, so each Qt scanline can be handed to libjpeg unchanged.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  // Fail throws, so nothing below runs with a null file.
  if (file == nullptr) Fail(QStringLiteral("cannot write %1").arg(path));

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // a libjpeg error ends artgen with its message
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults chooses its settings from in_color_space, so it must come after that field
  // is set and before the quality and sampling overrides.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  // The defaults subsample chroma; forcing every component to 1 x 1 keeps full-resolution colour.
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  // next_scanline advances by the one row each jpeg_write_scanlines call passes.
  while (info.next_scanline < info.image_height) {
    // libjpeg takes non-const rows; it only reads them.
    auto* row = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // fclose reports write errors that stdio had still buffered.
  if (std::fclose(file) != 0) Fail(QStringLiteral("cannot finish %1").arg(path));
}

namespace {

// Collects the file bytes; U32 writes its low half first, so 0x00012345 becomes 45 23 01 00.
class LittleEndian {
 public:
  void U16(uint32_t v) {
    bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Byte(uint8_t v) { bytes_.push_back(v); }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Rounds a row's bits up to a whole number of 32-bit words: 125 pixels at 24 bits is 3000 bits,
// (3000 + 31) / 32 = 94 words, 376 bytes.
int RowBytes(int width, int bitsPerPixel) {
  return ((width * bitsPerPixel + 31) / 32) * 4;
}

// BITMAPFILEHEADER and BITMAPINFOHEADER (positive height: rows stored bottom-up).
LittleEndian Headers(int width, int height, int bitsPerPixel, int paletteSize) {
  // 14-byte file header plus 40-byte info header plus 4 bytes per palette entry; this is also
  // where the pixel data starts.
  const uint32_t headerBytes = 14 + 40 + 4 * static_cast<uint32_t>(paletteSize);
  const uint32_t pixelBytes = static_cast<uint32_t>(RowBytes(width, bitsPerPixel) * height);
  LittleEndian out;
  out.Byte('B');
  out.Byte('M');
  out.U32(headerBytes + pixelBytes);
  out.U32(0);  // two reserved words
  out.U32(headerBytes);
  out.U32(40);
  out.U32(static_cast<uint32_t>(width));
  out.U32(static_cast<uint32_t>(height));
  out.U16(1);  // planes
  out.U16(static_cast<uint32_t>(bitsPerPixel));
  out.U32(0);  // BI_RGB
  out.U32(pixelBytes);
  out.U32(2835);  // 72 dpi
  out.U32(2835);
  // Colours used equals the palette size; the following 0 counts every colour as important.
  out.U32(static_cast<uint32_t>(paletteSize));
  out.U32(0);
  return out;
}

void Save(const std::vector<uint8_t>& bytes, const QString& path) {
  QFile file(path);
  // A failed open and a short write both end in Fail.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    Fail(QStringLiteral("cannot write %1").arg(path));
  }
}

}  // namespace

void WriteBmp24(const QImage& image, const QString& path) {
  // RGB32 lets each scanline be read as QRgb values; alpha is not written.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width(), height = rgb.height();
  LittleEndian out = Headers(width, height, 24, 0);
  // For 125 pixels: 376 - 375 = 1 zero byte ends each row.
  const int padding = RowBytes(width, 24) - 3 * width;
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      out.Byte(static_cast<uint8_t>(qBlue(row[x])));
      out.Byte(static_cast<uint8_t>(qGreen(row[x])));
      out.Byte(static_cast<uint8_t>(qRed(row[x])));
    }
    for (int p = 0; p < padding; ++p) out.Byte(0);
  }
  Save(out.bytes(), path);
}

void WriteBmpIndexed(const IndexedImage& image, int bitsPerPixel, const QString& path) {
  // Depth, palette size and pixel count are all checked before any byte is built.
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
    Fail(QStringLiteral("%1: %2 bits per pixel").arg(path).arg(bitsPerPixel));
  // 1 bit allows 2 colours, 4 bits 16, 8 bits 256.
  const size_t maxColours = size_t{1} << bitsPerPixel;
  if (image.palette.empty() || image.palette.size() > maxColours)
    Fail(QStringLiteral("%1: a palette of %2 colours").arg(path).arg(image.palette.size()));
  if (image.indices.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    Fail(QStringLiteral("%1: pixel count does not match the size").arg(path));

  LittleEndian out =
      Headers(image.width, image.height, bitsPerPixel, static_cast<int>(image.palette.size()));
  // Each palette entry is stored as blue, green, red and a zero byte.
  for (QRgb colour : image.palette) {
    out.Byte(static_cast<uint8_t>(qBlue(colour)));
    out.Byte(static_cast<uint8_t>(qGreen(colour)));
    out.Byte(static_cast<uint8_t>(qRed(colour)));
    out.Byte(0);
  }
  // Pixels packed into one byte: 8 at 1 bit, 2 at 4 bits, 1 at 8 bits.
  const int perByte = 8 / bitsPerPixel;
  const int rowBytes = RowBytes(image.width, bitsPerPixel);
  for (int y = image.height - 1; y >= 0; --y) {
    // Starting from zero lets the pixels be ORed in and leaves padding and unused low bits at 0.
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t index = image.indices[static_cast<size_t>(y * image.width + x)];
      if (index >= image.palette.size())
        Fail(QStringLiteral("%1: index %2 outside the palette").arg(path).arg(index));
      // The leftmost pixel goes into the most significant bits.
      const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
      // At 4 bits, x = 2 gives shift 4 (high nibble of byte 1) and x = 3 gives shift 0 (its low
      // nibble).
      row[static_cast<size_t>(x / perByte)] |= static_cast<uint8_t>(index << shift);
    }
    for (uint8_t b : row) out.Byte(b);
  }
  Save(out.bytes(), path);
}

}  // namespace art
