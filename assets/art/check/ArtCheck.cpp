// Checks the pictures artgen wrote, reading them the way the game does: JPEG through libjpeg,
// BMP by its headers. Run with the art directory as the only argument.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "CabinetGeometry.h"

namespace {

using namespace zorvani;

// Set once by main from the only command-line argument, before any test runs; every file name
// below is read relative to it.
std::string g_artDir;

// A file that is missing or unreadable gives an empty vector, because the failed stream's iterator
// equals the end iterator. The loaders then report it as not a JPEG or not a BMP.
std::vector<uint8_t> ReadAll(const std::string& name) {
  std::ifstream in(g_artDir + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  // Integer weighted sum with weights adding up to 1000, so white stays 255. Pure red (255,0,0)
  // gives 76245 / 1000 = 76.
  int Luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
  int Max() const { return std::max({r, g, b}); }
  int Min() const { return std::min({r, g, b}); }
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // top row first
  // Row-major index y * width + x with no bounds check, so callers keep x in [0, width) and y in
  // [0, height).
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  double MeanLuma(int x0, int y0, int x1, int y1) const {  // [x0, x1) x [y0, y1)
    double sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) sum += At(x, y).Luma();
    // Divides by the rectangle's area, so callers pass a non-empty rectangle.
    return sum / ((x1 - x0) * (y1 - y0));
  }
};

// ---- JPEG ---------------------------------------------------------------------------------

struct JpegFile {
  bool decoded = false;
  bool baseline = false;  // the first frame marker is SOF0
  int components = 0;
  Picture picture;
};

// manager must stay the first member. JumpOnError turns the jpeg_error_mgr pointer libjpeg hands
// back into a pointer to the whole struct.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's default error_exit, which ends the process. Control returns to the setjmp in
// Decode, which then reports failure.
void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Plain C-style on purpose: nothing with a destructor lives across the setjmp.
bool Decode(const std::vector<uint8_t>& bytes, int* width, int* height, int* components,
            std::vector<uint8_t>* rgb) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOnError;
  // setjmp returns 0 when first called and 1 when JumpOnError jumps back. Decoding then stops, and
  // the decompressor is released before returning false.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  // components is taken here, before the output colour space is set, so it is the stored component
  // count rather than the output's.
  jpeg_read_header(&info, TRUE);
  *components = info.num_components;
  // Asks for three bytes per pixel in the output, which the row arithmetic below assumes.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *width = static_cast<int>(info.output_width);
  *height = static_cast<int>(info.output_height);
  // One tightly packed buffer of width * height RGB triples, top row first, matching Picture's
  // order.
  rgb->resize(static_cast<size_t>(*width) * static_cast<size_t>(*height) * 3);
  // jpeg_read_scanlines advances output_scanline by the rows it reads. Each pass therefore writes
  // the next row at offset output_scanline * 3 * width.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row =
        rgb->data() + static_cast<size_t>(info.output_scanline) * 3 * static_cast<size_t>(*width);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool FirstFrameIsBaseline(const std::vector<uint8_t>& bytes) {
  // Walks marker segments: 0xFF, the marker byte, then a big-endian length that counts its own two
  // bytes. The walk stops at the first byte that is not 0xFF or when fewer than four bytes remain.
  size_t at = 2;  // after SOI
  while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
    const uint8_t marker = bytes[at + 1];
    // The start-of-frame markers are 0xC0 to 0xCF, except 0xC4 (Huffman tables), 0xC8 (reserved)
    // and 0xCC (arithmetic conditioning). Only the first frame found decides the result.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return marker == 0xC0;
    // Example: FF E0 00 10 at offset 2 has length 16, so the next marker is read at 2 + 2 + 16 =
    // 20.
    at += 2 + (static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3]);
  }
  return false;
}

JpegFile LoadJpeg(const std::string& name) {
  const std::vector<uint8_t> bytes = ReadAll(name);
  JpegFile file;
  // Bytes that do not open with the JPEG start marker FF D8 leave decoded false without calling
  // libjpeg.
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return file;
  std::vector<uint8_t> rgb;
  int width = 0, height = 0;
  file.decoded = Decode(bytes, &width, &height, &file.components, &rgb);
  if (!file.decoded) return file;
  file.baseline = FirstFrameIsBaseline(bytes);
  file.picture.width = width;
  file.picture.height = height;
  // Regroups the packed triples into Rgb values. i + 2 < size keeps every read in range.
  for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    file.picture.pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
  return file;
}

// ---- BMP ----------------------------------------------------------------------------------

struct BmpFile {
  // A non-empty problem means the other fields may be partly filled and the tests stop on it.
  std::string problem;  // empty when the file reads
  int bits = 0;
  std::vector<Rgb> palette;
  std::vector<int> indices;  // palette files only, top row first
  Picture picture;
};

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  // Little-endian. The top byte is widened first, so shifting it by 24 cannot overflow a signed
  // int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8;
}

BmpFile Problem(const char* what) {
  BmpFile file;
  file.problem = what;
  return file;
}

BmpFile LoadBmp(const std::string& name) {
  const std::vector<uint8_t> b = ReadAll(name);
  BmpFile file;
  // 54 bytes is the 14-byte file header plus the 40-byte BITMAPINFOHEADER. The offsets read below
  // are fields inside these two headers.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return Problem("not a BMP file");
  // The size field at offset 2 must equal the real length, so truncated or padded files fail here.
  if (U32(b, 2) != b.size()) return Problem("the file size field is wrong");
  if (U32(b, 14) != 40) return Problem("not a BITMAPINFOHEADER");
  const auto width = static_cast<int32_t>(U32(b, 18)), height = static_cast<int32_t>(U32(b, 22));
  // Negative height (top-down rows) and non-positive width are both refused, so the loops below
  // can count rows from the bottom.
  if (width <= 0 || height <= 0) return Problem("rows must be stored bottom-up");
  if (U16(b, 26) != 1 || U32(b, 30) != 0) return Problem("planes must be 1, compression BI_RGB");
  file.bits = static_cast<int>(U16(b, 28));
  const size_t offset = U32(b, 10);
  if (file.bits <= 8) {
    const uint32_t used = U32(b, 46);
    // A colours-used field of 0 means the full 2^bits entries. Example: 4 bits with the field at 0
    // gives 16 entries.
    const size_t entries = used == 0 ? size_t{1} << file.bits : used;
    if (entries > (size_t{1} << file.bits)) return Problem("palette larger than the depth allows");
    // Each palette entry is 4 bytes stored blue, green, red, unused, right after the headers. With
    // 16 entries the pixels must start at 54 + 64 = 118.
    if (offset != 54 + 4 * entries) return Problem("pixels do not follow the palette");
    for (size_t i = 0; i < entries; ++i)
      file.palette.push_back({b[54 + 4 * i + 2], b[54 + 4 * i + 1], b[54 + 4 * i]});
  } else if (file.bits != 24 || offset != 54) {
    return Problem("unexpected depth or pixel offset");
  }
  // Rows are padded to a multiple of 4 bytes. Example: 188 pixels at 4 bits is 752 bits; (752 +
  // 31) / 32 * 4 = 96 bytes, two bytes of padding after 94.
  const size_t rowBytes = (static_cast<size_t>(width) * file.bits + 31) / 32 * 4;
  if (b.size() != offset + rowBytes * static_cast<size_t>(height))
    return Problem("pixel data is not rows padded to 4 bytes");
  file.picture.width = width;
  file.picture.height = height;
  for (int y = 0; y < height; ++y) {
    // The file stores the bottom row first, so top row y lives in stored row height - 1 - y.
    const size_t row = offset + rowBytes * static_cast<size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      if (file.bits == 24) {
        const size_t at = row + 3 * static_cast<size_t>(x);
        file.picture.pixels.push_back({b[at + 2], b[at + 1], b[at]});
        continue;
      }
      // Packed indices put the leftmost pixel in the most significant bits.
      const int perByte = 8 / file.bits;
      const uint8_t byte = b[row + static_cast<size_t>(x / perByte)];
      // Example at 4 bits: perByte is 2, x = 2 reads the high nibble of byte 1 (shift 4), and x =
      // 3 reads its low nibble (shift 0).
      const int shift = (perByte - 1 - x % perByte) * file.bits;
      const int index = (byte >> shift) & ((1 << file.bits) - 1);
      // Catches an index that the depth allows but the colours-used field left out of the palette.
      if (static_cast<size_t>(index) >= file.palette.size())
        return Problem("index outside the palette");
      file.indices.push_back(index);
      file.picture.pixels.push_back(file.palette[static_cast<size_t>(index)]);
    }
  }
  return file;
}

// ---- Files, sizes, formats ------------------------------------------------------------------

struct FileFormat {
  const char* name;
  int width, height;
  // A JPEG entry (bmpBits 0) skips the BMP checks of depth and palette size; paletteSize is 0 for
  // 24-bit files.
  int bmpBits;  // 0 for JPEG
  size_t paletteSize;
};

// The sizes expected for each art file, in design pixels from CabinetGeometry.h. The other tests
// index these pictures on the assumption that these sizes hold.
constexpr std::array<FileFormat, 13> kFormats = {{
    {"background.jpg", kDesignWidth, kDesignHeight, 0, 0},
    {"blur.jpg", kCellSize, kBlurStripHeight, 0, 0},
    {"bonusblur.jpg", kCellSize, kBlurStripHeight, 0, 0},
    {"symbols.jpg", 4 * kCellSize, 4 * kCellSize, 0, 0},
    {"bet5but.jpg", kButtonWidth, 2 * kButtonHeight, 0, 0},
    {"spinbut.jpg", kButtonWidth, 2 * kButtonHeight, 0, 0},
    {"stopbut.jpg", kButtonWidth, 2 * kButtonHeight, 0, 0},
    {"bet1but.jpg", kButtonWidth, 2 * kButtonHeight, 0, 0},
    {"digits_red.bmp", 188, 21, 4, 16},
    {"digits_green.bmp", 188, 21, 4, 16},
    {"bonusimg.bmp", kIconSize, 3 * kIconSize, 24, 0},
    {"logo.bmp", kEmblemWidth, kEmblemHeight, 24, 0},
    {"logomask.bmp", kEmblemWidth, kEmblemHeight, 1, 2},
}};

TEST(ArtFiles, EachHasItsSizeAndFormat) {
  for (const FileFormat& format : kFormats) {
    SCOPED_TRACE(format.name);
    if (format.bmpBits == 0) {
      const JpegFile jpeg = LoadJpeg(format.name);
      // A fatal assertion inside the loop ends the whole test at the first file that does not
      // decode. SCOPED_TRACE names that file in the failure message.
      ASSERT_TRUE(jpeg.decoded);
      EXPECT_TRUE(jpeg.baseline);
      EXPECT_EQ(jpeg.components, 3);
      EXPECT_EQ(jpeg.picture.width, format.width);
      EXPECT_EQ(jpeg.picture.height, format.height);
    } else {
      const BmpFile bmp = LoadBmp(format.name);
      ASSERT_EQ(bmp.problem, "");
      EXPECT_EQ(bmp.bits, format.bmpBits);
      EXPECT_EQ(bmp.palette.size(), format.paletteSize);
      EXPECT_EQ(bmp.picture.width, format.width);
      EXPECT_EQ(bmp.picture.height, format.height);
    }
  }
}

// ---- Emblem ---------------------------------------------------------------------------------

TEST(Emblem, MaskIsBlackAndWhiteAndLogoIsBlackWhereTheMaskIsWhite) {
  const BmpFile logo = LoadBmp("logo.bmp"), mask = LoadBmp("logomask.bmp");
  ASSERT_EQ(logo.problem, "");
  ASSERT_EQ(mask.problem, "");
  // The mask must be 1-bit with exactly two entries, each pure black (Max 0) or pure white (Min
  // 255).
  ASSERT_EQ(mask.palette.size(), 2u);
  for (const Rgb& entry : mask.palette) {
    EXPECT_TRUE((entry.Max() == 0) || (entry.Min() == 255)) << entry.r << "," << entry.g;
  }
  int opaque = 0, bright = 0, leaks = 0;
  for (int y = 0; y < kEmblemHeight; ++y) {
    for (int x = 0; x < kEmblemWidth; ++x) {
      // Both pictures are indexed over the emblem box, which relies on their sizes matching
      // kFormats.
      const bool transparent = mask.picture.At(x, y).Min() == 255;
      const Rgb p = logo.picture.At(x, y);
      if (transparent) {
        // A white mask pixel marks where the logo is not shown, so the logo must be exactly black
        // there, with every channel 0.
        leaks += p.Max() != 0;
      } else {
        ++opaque;
        bright += p.Luma() > 60;
      }
    }
  }
  EXPECT_EQ(leaks, 0) << "logo pixels that are not black under a white mask";
  // The emblem covers a good part of its box and is not a black blot.
  EXPECT_GT(opaque, kEmblemWidth * kEmblemHeight / 2);
  EXPECT_LT(opaque, kEmblemWidth * kEmblemHeight);
  EXPECT_GT(bright, opaque / 3);
}

// ---- Background -----------------------------------------------------------------------------

class Background : public ::testing::Test {
 protected:
  void SetUp() override {
    const JpegFile file = LoadJpeg("background.jpg");
    // A fatal failure in SetUp stops the test body from running, so no test reads an empty
    // cabinet.
    ASSERT_TRUE(file.decoded);
    cabinet = file.picture;
  }
  Picture cabinet;
};

TEST_F(Background, ReelBoxesAreWhiteExactlyUnderTheCells) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      SCOPED_TRACE("box " + std::to_string(column) + "," + std::to_string(row));
      // Boxes sit on a 3 by 3 grid at origin plus pitch times column or row. Width is the shown
      // part of a cell and height the full cell.
      const int left = kReelOriginX + kCellPitch * column, top = kReelOriginY + kCellPitch * row;
      // Inside, away from the edge where JPEG rings a little.
      int grey = 0;
      // A two-pixel margin on every side is excluded; any pixel inside with a channel below 235
      // counts as grey.
      for (int y = top + 2; y < top + kCellSize - 2; ++y)
        for (int x = left + 2; x < left + kCellShown - 2; ++x) grey += cabinet.At(x, y).Min() < 235;
      EXPECT_EQ(grey, 0);
      // Around it: the bezel, left, right (in the strip the cell leaves uncovered), above, below.
      const int mid = top + kCellSize / 2, centre = left + kCellShown / 2;
      // Four probes just outside the box, one beyond each side at the vertical or horizontal
      // middle, must read as dark bezel with luma under 90.
      EXPECT_LT(cabinet.At(left - 3, mid).Luma(), 90);
      EXPECT_LT(cabinet.At(left + kCellShown + 3, mid).Luma(), 90);
      EXPECT_LT(cabinet.At(centre, top - 3).Luma(), 90);
      EXPECT_LT(cabinet.At(centre, top + kCellSize + 2).Luma(), 90);
    }
  }
}

TEST_F(Background, PanelTextSitsOnDarkAndTheCoinsLabelOnLight) {
  struct Area {
    const char* what;
    int x0, y0, x1, y1;
    bool dark;
  };
  const int glassBottom = kStatusGlassTop + kStatusGlassHeight;
  const int iconsBottom = kIconRowTop + kIconSize;
  // The coin slot's words: a box around each centre.
  const int slotLeft = kSlotCentreX - 18, slotRight = kSlotCentreX + 18;
  const Area areas[] = {
      {"status meters", kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, true},
      {"cherry icons", kCherryRowLeft, kIconRowTop, kCherryRowLeft + kMaxCherryIcons * kIconSize,
       iconsBottom, true},
      {"bell pool meter", kPanelLabels[3].x, kBellPoolMeterTop, kBellPoolMeterRight, glassBottom,
       true},
      {"bell icons", kBellRowRight - kMaxBellIcons * kIconSize, kIconRowTop, kBellRowRight,
       iconsBottom, true},
      {"Insert", slotLeft, kInsertCentreY - 5, slotRight, kInsertCentreY + 5, true},
      {"Coins", slotLeft, kCoinsCentreY - 5, slotRight, kCoinsCentreY + 5, false},
  };
  for (const Area& area : areas) {
    SCOPED_TRACE(area.what);
    for (int y = area.y0; y < area.y1; ++y) {
      for (int x = area.x0; x < area.x1; ++x) {
        const int luma = cabinet.At(x, y).Luma();
        if (area.dark) {
          // ASSERT rather than EXPECT, so the first wrong pixel ends the test instead of reporting
          // every pixel of a large area. The output gives its x,y.
          ASSERT_LT(luma, 40) << x << "," << y;
        } else {
          ASSERT_GT(luma, 150) << x << "," << y;
        }
      }
    }
  }
}

// Indexed by CabinetButton.
constexpr std::array<const char*, kButtonCount> kButtonFiles = {"bet5but.jpg", "spinbut.jpg",
                                                                "stopbut.jpg", "bet1but.jpg"};

TEST_F(Background, ButtonCornersMatchTheWellsTheySitIn) {
  // Each state's four corner pixels must match the cabinet pixel under the same corner of the
  // button's drawn position. The lit state is the lower half, offset by kButtonHeight.
  constexpr int kRight = kButtonWidth - 1, kBottom = kButtonHeight - 1;
  for (const ButtonGeometry& button : kButtons) {
    const char* name = kButtonFiles[IndexOf(button.button)];
    SCOPED_TRACE(name);
    const JpegFile file = LoadJpeg(name);
    ASSERT_TRUE(file.decoded);
    for (int state = 0; state < 2; ++state) {
      for (auto [cx, cy] : {std::pair{0, 0}, {kRight, 0}, {0, kBottom}, {kRight, kBottom}}) {
        const Rgb a = file.picture.At(cx, cy + kButtonHeight * state);
        const Rgb b = cabinet.At(button.drawn.x + cx, button.drawn.y + cy);
        EXPECT_LT(std::abs(a.Luma() - b.Luma()), 20) << "corner " << cx << "," << cy;
        EXPECT_LT(b.Luma(), 40) << "the well is dark";
      }
    }
  }
}

TEST_F(Background, EmblemCornerIsPlain) {
  // No lamps or lettering where the game lays the emblem, only lacquer.
  const int left = (kEmblemAreaWidth - kEmblemWidth) / 2;
  // Luma spread over the emblem's box, inset 2 pixels top and bottom, 7 left and 6 right; plain
  // lacquer keeps max minus min under 60.
  int maxLuma = 0, minLuma = 255;
  for (int y = kEmblemTop + 2; y < kEmblemTop + kEmblemHeight - 2; ++y) {
    for (int x = left + 7; x < left + kEmblemWidth - 6; ++x) {
      maxLuma = std::max(maxLuma, cabinet.At(x, y).Luma());
      minLuma = std::min(minLuma, cabinet.At(x, y).Luma());
    }
  }
  EXPECT_LT(maxLuma - minLuma, 60);
}

// ---- Symbols and strips ---------------------------------------------------------------------

TEST(SymbolSheet, CellsHaveTheirBackgroundAndACentredSymbol) {
  const JpegFile file = LoadJpeg("symbols.jpg");
  ASSERT_TRUE(file.decoded);
  const Picture& sheet = file.picture;
  // Free-spin cells (black): 8 lemon, 10 triple seven, 11 cherries, 12 empty, 13-15 bars.
  const std::array<bool, 16> black = {false, false, false, false, false, false, false, false,
                                      true,  false, true,  true,  true,  true,  true,  true};
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE("symbol " + std::to_string(k));
    constexpr int kLast = kCellSize - 1, kShownLast = kCellShown - 1;
    // Cell k sits in column k % 4 and row k / 4 of the sheet; cell 9 starts at (1, 2) cells. Black
    // cells count as background when every channel is under 40, others when every channel is over
    // 215.
    const int left = (k % 4) * kCellSize, top = (k / 4) * kCellSize;
    auto isBackground = [&](const Rgb& p) { return black[k] ? p.Max() < 40 : p.Min() > 215; };
    // The corners of the shown part, and the middle of the strip the game leaves uncovered.
    for (auto [x, y] : {std::pair{1, 1},
                        {kShownLast - 1, 1},
                        {1, kLast - 1},
                        {kLast - 1, kLast - 1},
                        {kCellShown + 2, kCellSize / 2}})
      EXPECT_TRUE(isBackground(sheet.At(left + x, top + y))) << x << "," << y;
    // Ink: where the symbol is, and whether it is centred in the columns the game shows.
    int ink = 0, inkLeft = kCellSize, inkRight = -1, inkTop = kCellSize, inkBottom = -1;
    // Ink is any non-background pixel. Its bounding box is kept in cell coordinates.
    for (int y = 0; y < kCellSize; ++y) {
      for (int x = 0; x < kCellSize; ++x) {
        if (isBackground(sheet.At(left + x, top + y))) continue;
        ++ink;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
        inkTop = std::min(inkTop, y);
        inkBottom = std::max(inkBottom, y);
      }
    }
    // The empty cell must contain no ink at all and skips the placement checks.
    if (k == 12) {
      EXPECT_EQ(ink, 0);
      continue;
    }
    // Ink must cover more than a fifth of the cell's area. It must stay at least one pixel inside
    // the shown columns and the cell's rows.
    ASSERT_GT(ink, kCellSize * kCellSize / 5);
    EXPECT_GE(inkLeft, 1);
    EXPECT_LE(inkRight, kShownLast - 1);
    EXPECT_GE(inkTop, 1);
    EXPECT_LE(inkBottom, kLast - 1);
    // The ink box's centre must lie within 3 pixels of the shown area's centre. Example: ink from
    // column 10 to 110 centres at 60.
    EXPECT_NEAR((inkLeft + inkRight) / 2.0, kShownLast / 2.0, 3.0);
    EXPECT_NEAR((inkTop + inkBottom) / 2.0, kLast / 2.0, 3.0);
  }
}

TEST(BlurStrips, AreSmoothAndWrapAround) {
  struct Strip {
    const char* name;
    bool light;
  };
  for (const Strip& strip : {Strip{"blur.jpg", true}, Strip{"bonusblur.jpg", false}}) {
    SCOPED_TRACE(strip.name);
    const JpegFile file = LoadJpeg(strip.name);
    ASSERT_TRUE(file.decoded);
    const Picture& p = file.picture;
    // Rows change gradually everywhere, including from the last row back to the first.
    int steepest = 0;
    for (int y = 0; y < p.height; ++y) {
      // The modulo wraps the last row to row 0. With height h, y = h - 1 compares with row 0, so
      // the strip can loop seamlessly.
      const int next = (y + 1) % p.height;
      for (int x = 0; x < kCellShown; ++x) {
        const Rgb a = p.At(x, y), b = p.At(x, next);
        steepest =
            std::max({steepest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    // The largest change of any channel between neighbouring rows, over the shown columns only,
    // must stay under 40.
    EXPECT_LT(steepest, 40);
    // Colour is there, smeared: the strip is not blank.
    const double mean = p.MeanLuma(0, 0, kCellShown, p.height);
    if (strip.light) {
      EXPECT_GT(mean, 150);
      EXPECT_LT(mean, 245);
    } else {
      EXPECT_LT(mean, 110);
      EXPECT_GT(mean, 12);
    }
  }
}

TEST(BonusIcons, BarCherriesBellTopToBottomOnBlack) {
  const BmpFile file = LoadBmp("bonusimg.bmp");
  ASSERT_EQ(file.problem, "");
  const Picture& p = file.picture;
  struct Icon {
    const char* what;
    bool reddish;  // cherries: red over green; the bar and bell are gold: red and green over blue
  };
  const Icon icons[] = {{"bar", false}, {"cherries", true}, {"bell", false}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(icons[i].what);
    // Sums over a whole icon of 255-scale values use long.
    long r = 0, g = 0, b = 0;
    int lit = 0;
    for (int y = kIconSize * i; y < kIconSize * (i + 1); ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        const Rgb c = p.At(x, y);
        // Pixels whose brightest channel is under 50 count as the black ground and are left out of
        // the colour sums.
        if (c.Max() < 50) continue;
        ++lit;
        r += c.r;
        g += c.g;
        b += c.b;
      }
    }
    EXPECT_GT(lit, 40);
    if (icons[i].reddish) {
      // Cherries: summed red above twice summed green.
      EXPECT_GT(r, 2 * g);
    } else {
      // Gold: red and green each above 1.5 times blue, in integer arithmetic. Example: blue 1001
      // requires more than 1501.
      EXPECT_GT(r, b * 3 / 2);
      EXPECT_GT(g, b * 3 / 2);
    }
  }
}

// ---- Buttons and digits -----------------------------------------------------------------------

TEST(Buttons, LitStateIsClearlyBrighterThanUnlit) {
  for (const char* name : kButtonFiles) {
    SCOPED_TRACE(name);
    const JpegFile file = LoadJpeg(name);
    ASSERT_TRUE(file.decoded);
    // Compares the mean luma of each state's inner area, inset 6 pixels. The unlit state is the
    // top half and the lit state the bottom half.
    const double unlit = file.picture.MeanLuma(6, 6, kButtonWidth - 6, kButtonHeight - 6);
    const double lit =
        file.picture.MeanLuma(6, kButtonHeight + 6, kButtonWidth - 6, 2 * kButtonHeight - 6);
    // Lit must exceed unlit by half again. Example: unlit 60 requires lit above 90.
    EXPECT_GT(lit, unlit * 1.5);
  }
}

TEST(Digits, EachGlyphLightsItsSevenSegmentsAndStaysInItsColumns) {
  // Segments a-g: top, upper right, lower right, bottom, lower left, upper left, middle.
  const std::array<const char*, 10> segments = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  // Probe points in glyph coordinates, one per segment a to g in that order. Glyph d starts at x =
  // 16 * d.
  const std::array<std::pair<int, int>, 7> probe = {
      {{8, 3}, {13, 6}, {13, 14}, {8, 18}, {3, 14}, {3, 6}, {8, 10}}};
  struct Colour {
    const char* name;
    bool green;
  };
  for (const Colour& colour : {Colour{"digits_red.bmp", false}, Colour{"digits_green.bmp", true}}) {
    SCOPED_TRACE(colour.name);
    const BmpFile file = LoadBmp(colour.name);
    ASSERT_EQ(file.problem, "");
    const Picture& p = file.picture;
    auto level = [&](const Rgb& c) { return colour.green ? c.g : c.r; };
    auto lit = [&](const Rgb& c) { return level(c) > 150; };
    for (int d = 0; d < 10; ++d) {
      SCOPED_TRACE("digit " + std::to_string(d));
      const std::string on = segments[static_cast<size_t>(d)];
      for (size_t s = 0; s < 7; ++s) {
        int brightest = 0;
        // The brightest value of the display's own channel in the 3 by 3 neighbourhood of each
        // probe. This tolerates a glyph drawn a pixel off.
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            brightest = std::max(brightest,
                                 level(p.At(16 * d + probe[s].first + dx, probe[s].second + dy)));
        // A segment is expected lit when its letter is in the digit's string. Example: 7 is "abc",
        // so segment g (s = 6) must read 150 or less.
        const bool expected = on.find(static_cast<char>('a' + s)) != std::string::npos;
        EXPECT_EQ(brightest > 150, expected) << "segment " << static_cast<char>('a' + s);
        // Dark segments still show faintly.
        EXPECT_GT(brightest, 20) << "segment " << static_cast<char>('a' + s);
      }
      // Columns 0 and 15 of each 16-pixel glyph stay unlit, so neighbouring glyphs never touch.
      for (int y = 0; y < 21; ++y) {
        EXPECT_FALSE(lit(p.At(16 * d, y)) || lit(p.At(16 * d + 15, y))) << "touches row " << y;
      }
    }
    // The lit colour is the display's own.
    const Rgb eight = p.At(16 * 8 + 8, 10);
    EXPECT_GT(level(eight), 2 * (colour.green ? eight.r : eight.g));
    // The blank glyph lights nothing.
    for (int y = 0; y < 21; ++y)
      for (int x = 160; x < 176; ++x) ASSERT_FALSE(lit(p.At(x, y))) << x << "," << y;
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest removes the flags it recognises from argc and argv first. Only the art
  // directory may then remain, or the run ends with status 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: art_check ART_DIR\n");
    return 2;
  }
  // Must be set before RUN_ALL_TESTS, since every loader reads files relative to it.
  g_artDir = argv[1];
  return RUN_ALL_TESTS();
}
