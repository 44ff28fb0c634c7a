// Pictures and geometry: scaling for the screen, pre-scaled symbol sheets, replacement files and
// what happens to a file that cannot be decoded.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include "CabinetFixture.h"
#include "JpegDecoder.h"

namespace zorvani {
namespace {

using testing::CabinetFixture;

// A solid JPEG of the given size, written where a skin maker would put it.
void WriteJpeg(const QString& path, int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(path, "JPG", 95)) << path.toStdString();
}

// For each width the fixture prepares geometry and pictures, and every expected value is its
// 800-wide value times width / 800, rounded down: at 1366 the cell is 76 × 1366 / 800 = 129.77, so
// 129, and the pitch 85 × 1.7075 = 145.14, so 145.
TEST(SkinAssetsTest, GeometryFollowsTheScreenWidth) {
  struct Case {
    int width, cellSize, pitch, originX, originY, blurHeight, sheetSide;
  };
  const Case cases[] = {
      {800, 76, 85, 271, 234, 912, 304},
      {1024, 97, 108, 346, 299, 1167, 389},
      {1366, 129, 145, 462, 399, 1557, 519},
  };
  for (const Case& c : cases) {
    CabinetFixture f(c.width);
    const ReelGeometry& g = f.assets.Geometry;
    EXPECT_EQ(g.CellSize, c.cellSize) << c.width;
    EXPECT_EQ(g.CellPitch, c.pitch) << c.width;
    EXPECT_EQ(g.ReelOriginX, c.originX) << c.width;
    EXPECT_EQ(g.ReelOriginY, c.originY) << c.width;
    EXPECT_EQ(g.BlurStripHeight, c.blurHeight) << c.width;
    EXPECT_EQ(f.assets.BlurStrip.size(), f.assets.BonusBlurStrip.size());
    // The sheet side follows the same rule rather than being four cells: at 1024 it is 304 × 1.28
    // = 389.12, so 389, while 4 × 97 would be 388.
    EXPECT_EQ(f.assets.SymbolSheet.size(), QSize(c.sheetSide, c.sheetSide)) << c.width;
    EXPECT_TRUE(f.log.Lines().empty()) << "no message without replacement files";
  }
}

TEST(SkinAssetsTest, BuiltInPicturesHaveTheirSizes) {
  // A default-constructed SkinAssets holds only the built-in pictures, at their 800-wide sizes;
  // buttons are 112 rows high because they hold an upper and a lower half of 56 rows each.
  const SkinAssets assets;
  const std::pair<const QImage*, QSize> expected[] = {
      {&assets.BackgroundPicture, {800, 600}},
      {&assets.BlurStripPicture, {76, 912}},
      {&assets.BonusBlurStripPicture, {76, 912}},
      {&assets.SymbolSheetPicture, {304, 304}},
      {&assets.BetMaxButton, {74, 112}},
      {&assets.SpinButton, {74, 112}},
      {&assets.StopButton, {74, 112}},
      {&assets.BetOneButton, {74, 112}},
      {&assets.DigitsSmall, {188, 21}},
      {&assets.GreenSmall, {188, 21}},
      {&assets.BonusImg, {16, 48}},
      {&assets.Logo, {125, 70}},
      {&assets.LogoMask, {125, 70}},
  };
  for (const auto& [picture, size] : expected) EXPECT_EQ(picture->size(), size);
}

// At 800 the scale is one, so the sheet is not resampled at all.
TEST(SkinAssetsTest, SymbolSheetAt800IsTheBuiltInSheetUnchanged) {
  CabinetFixture f(800);
  EXPECT_EQ(f.assets.SymbolSheet, f.assets.SymbolSheetPicture);
}

// Without the file the computed cell of 97 stands; with it the cell becomes 98 and the sheet is
// 392 = 4 × 98 square.
TEST(SkinAssetsTest, PreScaledSheetIsTakenOnlyWhenItsFileIsThere) {
  QTemporaryDir dir;
  const QString programDir = dir.path() + QLatin1Char('/');
  {
    CabinetFixture without(1024, programDir);
    EXPECT_EQ(without.assets.Geometry.CellSize, 97);
  }
  WriteJpeg(programDir + QStringLiteral("zorvani98.JPG"), 392, 392, QColor(10, 200, 10));
  CabinetFixture with(1024, programDir);
  EXPECT_EQ(with.assets.Geometry.CellSize, 98);
  EXPECT_EQ(with.assets.SymbolSheet.size(), QSize(392, 392));  // used as it is, unscaled
  // At another width the same file is not looked at.
  CabinetFixture other(1366, programDir);
  EXPECT_EQ(other.assets.Geometry.CellSize, 129);
}

// This file name differs from the previous test's only in letter case, as the three tester names
// below do, so the lookup does not depend on case.
TEST(SkinAssetsTest, PreparedAgainForOtherWidthsTheSheetComesFromTheSkinsOwn) {
  QTemporaryDir dir;
  const QString programDir = dir.path() + QLatin1Char('/');
  WriteJpeg(programDir + QStringLiteral("Zorvani98.jpg"), 392, 392, QColor(10, 200, 10));
  CabinetFixture f(1024, programDir);
  ASSERT_EQ(f.assets.Geometry.CellSize, 98);
  // Away from 1024 the loaded sheet is scaled again, not the pre-scaled one.
  f.Resize(1366);
  EXPECT_EQ(f.assets.Geometry.CellSize, 129);
  EXPECT_EQ(f.assets.SymbolSheet.size(), QSize(519, 519));
  EXPECT_EQ(f.assets.SymbolSheetPicture, SkinAssets().SymbolSheetPicture);
  // The 1366 sheet is the built-in sheet scaled to 519, so the 392 pre-scaled picture never feeds
  // another size.
  EXPECT_EQ(f.assets.SymbolSheet,
            f.assets.ScaledPicture(f.assets.SymbolSheetPicture, f.assets.SymbolSheetPicture.rect(),
                                   QSize(519, 519)));
  // Back at 1024 the pre-scaled sheet returns, decoded once.
  f.Resize(1024);
  EXPECT_EQ(f.assets.Geometry.CellSize, 98);
  EXPECT_EQ(f.assets.SymbolSheet.size(), QSize(392, 392));
  EXPECT_TRUE(f.log.Lines().empty());
}

TEST(SkinAssetsTest, ABuiltInPictureIsMadeForItsSizeAndAReplacementIsStretched) {
  QTemporaryDir dir;
  const QString programDir = dir.path() + QLatin1Char('/');
  WriteJpeg(programDir + QStringLiteral("SpinBut.jpg"), 74, 112, QColor(0, 0, 255));
  CabinetFixture f(800, programDir);
  EXPECT_TRUE(f.assets.IsBuiltIn(f.assets.BackgroundPicture));
  EXPECT_FALSE(f.assets.IsBuiltIn(f.assets.SpinButton));
  // A built-in background is made for 1600 x 1200 rather than blown up from its 800 x 600 pixels.
  const QImage background = f.assets.ScaledPicture(f.assets.BackgroundPicture,
                                                   f.assets.BackgroundPicture.rect(), {1600, 1200});
  EXPECT_EQ(background.size(), QSize(1600, 1200));
  // The replacement's upper half, 74 x 56, is stretched two times each way; being solid blue, its
  // pixels stay blue after stretching.
  const QImage spinHalf =
      f.assets.ScaledPicture(f.assets.SpinButton, QRect(0, 0, 74, 56), QSize(148, 112));
  EXPECT_EQ(spinHalf.size(), QSize(148, 112));
  EXPECT_GT(QColor(spinHalf.pixel(70, 50)).blue(), 200);
}

TEST(SkinAssetsTest, ReplacementButtonChangesOnlyItsButton) {
  QTemporaryDir dir;
  const QString programDir = dir.path() + QLatin1Char('/');
  // 80 rows rather than 112 make each half 40 rows, which is why BET MAX below covers 74 x 40.
  WriteJpeg(programDir + QStringLiteral("Bet5But.jpg"), 74, 80, QColor(0, 0, 255));
  CabinetFixture f(800, programDir);
  const SkinAssets builtIn;
  EXPECT_EQ(f.assets.BetMaxButton.size(), QSize(74, 80));
  EXPECT_EQ(f.assets.SpinButton, builtIn.SpinButton);
  EXPECT_EQ(f.assets.BetOneButton, builtIn.BetOneButton);
  EXPECT_EQ(f.assets.StopButton, builtIn.StopButton);

  // BET MAX now covers 74 x 40 at (582, 474); lit SPIN still shows its own lower half.
  f.painter->DrawButton(CabinetButton::BetMax, true);
  f.painter->DrawButton(CabinetButton::Spin, true);
  const QImage& s = f.Surface();
  // (600, 490) lies 18 pixels right of and 16 below (582, 474), inside the 74 x 40 half, so it
  // shows the blue replacement.
  EXPECT_LT(QColor(s.pixel(600, 490)).red(), 40);
  EXPECT_GT(QColor(s.pixel(600, 490)).blue(), 200);
  // Lit SPIN is rows 56 to 111 of the built-in button, drawn at (583, 283) unchanged.
  EXPECT_EQ(s.copy(583, 283, 74, 56), builtIn.SpinButton.copy(0, 56, 74, 56));
}

TEST(SkinAssetsTest, UndecodableReplacementIsReportedAndTheBuiltInStays) {
  QTemporaryDir dir;
  const QString programDir = dir.path() + QLatin1Char('/');
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reasonPart;
  };
  // Detailed enough that most of the file is picture data, so a cut lands inside it.
  QImage picture(200, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x)
      picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) & 255));
  }
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
  }
  // Each name is expected in the single message, together with a piece of the decoder's reason:
  // not a JPEG, cut short, or zero bytes.
  const Case cases[] = {
      {"TESTER.jpg", QByteArray("this is no picture"), "JPEG"},
      {"tester.jpg", jpeg.left(jpeg.size() / 2), "Premature end"},
      {"Tester.JPG", QByteArray(), "Empty"},
  };
  const SkinAssets builtIn;
  for (const Case& c : cases) {
    // A fresh directory per case means the fixture finds only this one replacement, so exactly one
    // message is expected.
    QTemporaryDir caseDir;
    const QString path = caseDir.path() + QLatin1Char('/') + QLatin1String(c.name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    CabinetFixture f(800, caseDir.path() + QLatin1Char('/'));
    ASSERT_EQ(f.log.Lines().size(), 1u) << c.name;
    const std::string message = f.log.Lines().front();
    EXPECT_NE(message.find(c.name), std::string::npos) << message;
    EXPECT_NE(message.find(c.reasonPart), std::string::npos) << message;
    // After a failed decode the background is still the built-in one, not blank or partly decoded.
    EXPECT_EQ(f.assets.BackgroundPicture, builtIn.BackgroundPicture) << c.name;
  }
}

// The decoder gets the bytes straight from memory, with no file or skin lookup in between.
TEST(SkinAssetsTest, DecoderReadsWhatItWasGiven) {
  QImage picture(33, 17, QImage::Format_RGB32);
  picture.fill(QColor(200, 40, 40));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  // Quality 100 on a flat colour keeps decoding error small; the centre pixel of 33 x 17 may still
  // differ by up to 6 in red.
  ASSERT_TRUE(picture.save(&buffer, "JPG", 100));
  const DecodedJpeg decoded = DecodeJpeg(reinterpret_cast<const uint8_t*>(jpeg.constData()),
                                         static_cast<size_t>(jpeg.size()));
  ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
  EXPECT_EQ(decoded.image.size(), QSize(33, 17));
  EXPECT_NEAR(QColor(decoded.image.pixel(16, 8)).red(), 200, 6);
}

}  // namespace
}  // namespace zorvani
