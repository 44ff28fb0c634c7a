// The JPEG decoder on crafted files: sizes the game refuses from the header alone, harmless
// warnings that must not cost a good picture, and files that end before their picture does.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "CabinetFixture.h"
#include "JpegDecoder.h"

namespace zorvani {
namespace {

using testing::CabinetFixture;

// A failed encode marks the test as failed, but the helper still returns whatever bytes were
// written.
QByteArray Encode(const QImage& picture, int quality = 95) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(picture.save(&buffer, "JPG", quality));
  return jpeg;
}

// A picture with detail everywhere, so that most of its file is entropy-coded data.
QImage Detailed(int width, int height) {
  // Every channel varies from pixel to pixel with x, y and x ^ y, so the blocks cannot compress to
  // almost nothing.
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) & 255));
  }
  return picture;
}

QImage Solid(int width, int height, QColor colour) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// Offset of the first marker 0xFF `code` after the start-of-image marker.
qsizetype MarkerAt(const QByteArray& jpeg, uchar code) {
  // The search starts at offset 2 to step over the FF D8 start-of-image marker. It returns -1 if
  // the marker is absent, which the callers' greater-than-zero checks catch.
  return jpeg.indexOf(QByteArray("\xff") + char(code), 2);
}

// The same file with its frame header claiming width x height.
QByteArray ClaimingSize(QByteArray jpeg, int width, int height) {
  const qsizetype frame = MarkerAt(jpeg, 0xC0);  // baseline start of frame
  EXPECT_GT(frame, 0);
  // FF C0, length (2), precision (1), height (2), width (2).
  jpeg[frame + 5] = char(height >> 8);
  jpeg[frame + 6] = char(height & 0xff);
  jpeg[frame + 7] = char(width >> 8);
  jpeg[frame + 8] = char(width & 0xff);
  return jpeg;
}

DecodedJpeg Decode(const QByteArray& bytes) {
  return DecodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()),
                    static_cast<size_t>(bytes.size()));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// The cases test each limit from both sides: a side of at most 16384, and an area of at most 16384
// * 4096 = 8192 * 8192 = 2^26 pixels, so 8192 x 8193 is over by 8192 pixels. A zero side is
// refused. The 64-bit sides let the 60000 and 65535 cases multiply without overflow.
TEST(JpegDecoderTest, SizeLimitsAreInclusive) {
  struct Case {
    int64_t width, height;
    bool allowed;
  };
  const Case cases[] = {
      {1, 1, true},          {16384, 4096, true}, {4096, 16384, true}, {8192, 8192, true},
      {16385, 1, false},     {1, 16385, false},   {8192, 8193, false}, {16384, 4097, false},
      {60000, 60000, false}, {0, 16, false},      {16, 0, false},      {65535, 65535, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureSizeAllowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
  }
}

TEST(JpegDecoderTest, HeaderClaimingAHugeSizeIsRefusedWithItsSize) {
  // A real 16 x 16 file is patched, so the claimed size is the only thing that differs between
  // cases.
  const QByteArray small = Encode(Solid(16, 16, QColor(30, 90, 200)));
  struct Case {
    int width, height;
  };
  const Case cases[] = {{60000, 60000}, {16385, 16}, {16, 16385}, {8192, 8193}};
  for (const Case& c : cases) {
    // The refusal comes from the header, with the claimed size named in the message.
    const DecodedJpeg decoded = Decode(ClaimingSize(small, c.width, c.height));
    EXPECT_FALSE(decoded.ok()) << c.width << " x " << c.height;
    EXPECT_TRUE(decoded.image.isNull());
    EXPECT_EQ(decoded.error, QStringLiteral("The picture is %1 x %2 pixels, larger than the game "
                                            "can use")
                                 .arg(c.width)
                                 .arg(c.height));
  }
}

TEST(JpegDecoderTest, StrayBytesBetweenSegmentsAreAccepted) {
  const QByteArray good = Encode(Solid(40, 24, QColor(200, 40, 40)));
  const qsizetype tables = MarkerAt(good, 0xDB);  // the first quantisation table
  ASSERT_GT(tables, 0);
  QByteArray stray = good;
  // Two zero bytes before the first table sit between segments; the decoded pixels must equal
  // those of the unaltered file.
  stray.insert(tables, QByteArray("\x00\x00", 2));
  const DecodedJpeg decoded = Decode(stray);
  ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
  EXPECT_EQ(decoded.image.size(), QSize(40, 24));
  EXPECT_EQ(decoded.image, Decode(good).image);
}

TEST(JpegDecoderTest, FileEndingEarlyIsUndecodable) {
  const QByteArray whole = Encode(Detailed(64, 64));
  // Everything after the scan header up to the closing FF D9 is entropy-coded data, which the cuts
  // below truncate at various points.
  const qsizetype scan = MarkerAt(whole, 0xDA);
  ASSERT_GT(scan, 0);
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  // Midway through the data, just past the scan header, and with only the final 2-byte end marker
  // dropped.
  const Case cases[] = {
      {"cut inside the picture data", whole.left((scan + whole.size()) / 2)},
      {"cut right after the scan header", whole.left(scan + 20)},
      {"end marker missing", whole.left(whole.size() - 2)},
  };
  for (const Case& c : cases) {
    const DecodedJpeg decoded = Decode(c.bytes);
    EXPECT_FALSE(decoded.ok()) << c.what;
    EXPECT_EQ(decoded.error, QStringLiteral("Premature end of JPEG file")) << c.what;
  }
  // The data cut short but closed with a proper end marker.
  const DecodedJpeg closed = Decode(whole.left((scan + whole.size()) / 2) + "\xff\xd9");
  EXPECT_FALSE(closed.ok());
  EXPECT_EQ(closed.error,
            QStringLiteral("Corrupt JPEG data: premature end of data segment"));
}

TEST(JpegDecoderTest, AHeaderClaimingMegapixelsOverAFewBytesIsRefusedBeforeDecoding) {
  const QByteArray small = Encode(Solid(16, 16, QColor(30, 90, 200)));
  // Under 1000 bytes is far fewer than the data that an 8192 x 8192 picture would need.
  ASSERT_LT(small.size(), 1000);
  // 8192 x 8192 is within the size limits; its data would need at least 32 KB.
  const DecodedJpeg decoded = Decode(ClaimingSize(small, 8192, 8192));
  EXPECT_FALSE(decoded.ok());
  EXPECT_TRUE(decoded.image.isNull());
  EXPECT_EQ(decoded.error,
            QStringLiteral("The file is far too short for a picture of 8192 x 8192 pixels"));
  // A real picture that compresses well is never taken for one: a solid 2048 x 2048.
  const DecodedJpeg solid = Decode(Encode(Solid(2048, 2048, QColor(10, 20, 30)), 50));
  EXPECT_TRUE(solid.ok()) << solid.error.toStdString();
}

TEST(JpegDecoderTest, GreyscaleAndColourPicturesDecodeToTheirPixels) {
  // A greyscale source also has to come out as opaque RGB32.
  QImage grey(20, 10, QImage::Format_Grayscale8);
  grey.fill(QColor(128, 128, 128));
  struct Case {
    const char* what;
    QImage picture;
    QColor colour;
  };
  const Case cases[] = {
      {"greyscale", grey, QColor(128, 128, 128)},
      {"colour", Solid(33, 17, QColor(200, 40, 40)), QColor(200, 40, 40)},
  };
  for (const Case& c : cases) {
    // Quality 100 keeps a solid colour within 3 of its value in each channel.
    const DecodedJpeg decoded = Decode(Encode(c.picture, 100));
    ASSERT_TRUE(decoded.ok()) << c.what << ": " << decoded.error.toStdString();
    EXPECT_EQ(decoded.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(decoded.image.size(), c.picture.size()) << c.what;
    const QRgb pixel = decoded.image.pixel(decoded.image.width() / 2, decoded.image.height() / 2);
    EXPECT_EQ(qAlpha(pixel), 255) << c.what;
    EXPECT_NEAR(qRed(pixel), c.colour.red(), 3) << c.what;
    EXPECT_NEAR(qGreen(pixel), c.colour.green(), 3) << c.what;
    EXPECT_NEAR(qBlue(pixel), c.colour.blue(), 3) << c.what;
  }
}

TEST(JpegDecoderTest, HugeReplacementIsReportedAndTheBuiltInStays) {
  QTemporaryDir dir;
  const QString programDir = dir.path() + QLatin1Char('/');
  WriteFile(programDir + QStringLiteral("tester.jpg"),
            ClaimingSize(Encode(Solid(16, 16, Qt::green)), 60000, 60000));
  CabinetFixture f(800, programDir);
  // A default-constructed SkinAssets serves as the reference for the built-in pictures.
  const SkinAssets builtIn;
  ASSERT_EQ(f.log.Lines().size(), 1u);
  EXPECT_EQ(f.log.Lines().front(),
            "Message The picture tester.jpg could not be loaded: The picture is 60000 x 60000 "
            "pixels, larger than the game can use");
  EXPECT_EQ(f.assets.BackgroundPicture, builtIn.BackgroundPicture);
}

TEST(JpegDecoderTest, PictureTooLargeOnceScaledFallsBackToTheBuiltIn) {
  // All fit the limits as files, but not once stretched for a 1024-pixel screen; a tiny picture
  // that scales to less than a pixel is no reason to refuse.
  QTemporaryDir dir;
  const QString programDir = dir.path() + QLatin1Char('/');
  // 8 x 16000 passes the file limits (16000 <= 16384, 128000 pixels) but is too large once
  // stretched; 1 x 1 is accepted and keeps its own size. The expected messages follow the order in
  // which the assets are loaded.
  WriteFile(programDir + QStringLiteral("motionx.jpg"), Encode(Solid(8, 16000, Qt::blue), 50));
  WriteFile(programDir + QStringLiteral("Bet5But.jpg"), Encode(Solid(13000, 8, Qt::blue), 50));
  WriteFile(programDir + QStringLiteral("SpinBut.jpg"), Encode(Solid(1, 1, Qt::blue), 50));
  WriteFile(programDir + QStringLiteral("zorvani.jpg"), Encode(Solid(16000, 8, Qt::red), 50));
  CabinetFixture f(1024, programDir);
  const CabinetFixture builtIn(1024);
  const std::vector<std::string> expected = {
      "Message The picture motionx.jpg could not be loaded: The picture is too large for this "
      "screen",
      "Message The picture Bet5But.jpg could not be loaded: The picture is too large for this "
      "screen",
      "Message The picture zorvani.jpg could not be loaded: The picture is too large for this "
      "screen",
  };
  EXPECT_EQ(f.log.Lines(), expected);
  // Each refused file leaves its asset equal to that of a fixture with no replacements, including
  // the blur strip height derived from it.
  EXPECT_EQ(f.assets.BlurStrip, builtIn.assets.BlurStrip);
  EXPECT_EQ(f.assets.BetMaxButton, builtIn.assets.BetMaxButton);
  EXPECT_EQ(f.assets.SpinButton.size(), QSize(1, 1));
  EXPECT_EQ(f.assets.SymbolSheet, builtIn.assets.SymbolSheet);
  EXPECT_EQ(f.assets.Geometry.BlurStripHeight, builtIn.assets.Geometry.BlurStripHeight);
}

}  // namespace
}  // namespace zorvani
