// Built-in pictures rendered at the cabinet's size take the place of the stretched 800-wide files
// once they are set: the reel artwork, the background and the buttons come out exactly as
// rendered and sharp. Replacement pictures are never swapped for rendered ones, and pictures
// rendered for another size are not used.

#include <gtest/gtest.h>

#include <QColor>
#include <QTemporaryDir>

#include "BuiltInArtSpec.h"
#include "CabinetFixture.h"
#include "RenderedArt.h"

namespace zorvani {
namespace {

using testing::CabinetFixture;

std::shared_ptr<const RenderedArt> RenderedFor(int width) {
  std::optional<RenderedArt> art = RenderArt(BuiltInArtSpec(ScreenScale(width), 1.0));
  EXPECT_TRUE(art.has_value());
  return std::make_shared<const RenderedArt>(std::move(*art));
}

// Pixels between dark and light along a row: the blur of an edge.
int BlendedPixels(const QImage& image, QPoint from, int count) {
  int blended = 0;
  for (int i = 0; i < count; ++i) {
    const int luma = qGray(image.pixel(from + QPoint(i, 0)));
    blended += luma > 40 && luma < 215 ? 1 : 0;
  }
  return blended;
}

// At 1600 the upper-left reel box starts at x 542; the row crosses its left edge.
constexpr QPoint kAcrossReelBoxEdge(536, 544);

TEST(SharpArtTest, RenderedPicturesTakeThePlaceOfTheStretchedBuiltInOnes) {
  CabinetFixture f(1600);
  f.painter->PaintCabinet();
  EXPECT_GE(BlendedPixels(f.Surface(), kAcrossReelBoxEdge, 12), 1) << "stretched: a soft edge";

  const auto art = RenderedFor(1600);
  f.assets.SetRenderedArt(art);
  f.state.Cherries = 2;
  f.Resize(1600);
  EXPECT_EQ(f.assets.BlurStrip, art->blurStrip);
  EXPECT_EQ(f.assets.BonusBlurStrip, art->bonusBlurStrip);
  EXPECT_EQ(f.assets.SymbolSheet, art->symbolSheet);
  EXPECT_EQ(f.assets.Geometry.CellSize, 152);
  EXPECT_EQ(BlendedPixels(f.Surface(), kAcrossReelBoxEdge, 12), 0) << "rendered: a sharp edge";
  // SPIN is drawn lit, STOP unlit, each exactly as rendered for its place.
  const ScreenScale scale(1600);
  const QRect spin(scale(583), scale(283), art->litButtons[1].width(), art->litButtons[1].height());
  EXPECT_EQ(f.Surface().copy(spin), art->litButtons[1]);
  const QRect stop(scale(582), scale(345), art->unlitButtons[2].width(),
                   art->unlitButtons[2].height());
  EXPECT_EQ(f.Surface().copy(stop), art->unlitButtons[2]);
  // The first cherry of the feature counter, the middle one of the rendered icons (32 square).
  EXPECT_EQ(f.Surface().copy(scale(240), scale(53), 32, 32), art->bonusIcons.copy(0, 32, 32, 32));
}

TEST(SharpArtTest, ReplacementPicturesAreNeverSwappedForRenderedOnes) {
  QTemporaryDir dir;
  const QString program = dir.path() + QLatin1Char('/');
  // Plain pictures of their own colours replace the background, the blur strip and BET MAX.
  const struct {
    const char* name;
    QSize size;
    QRgb colour;
  } replacements[] = {{"tester.jpg", {800, 600}, qRgb(0, 160, 0)},
                      {"motionx.jpg", {76, 912}, qRgb(0, 0, 200)},
                      {"Bet5But.jpg", {74, 112}, qRgb(200, 0, 200)}};
  for (const auto& r : replacements) {
    QImage picture(r.size, QImage::Format_RGB32);
    picture.fill(r.colour);
    ASSERT_TRUE(picture.save(program + QLatin1String(r.name), "JPG", 95));
  }
  CabinetFixture f(1600, program);
  f.painter->PaintCabinet();
  const auto art = RenderedFor(1600);
  f.assets.SetRenderedArt(art);
  f.Resize(1600);

  auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <
           24;
  };
  EXPECT_TRUE(near(f.Surface().pixel(700, 1150), qRgb(0, 160, 0))) << "replaced background";
  EXPECT_TRUE(near(f.assets.BlurStrip.pixel(40, 400), qRgb(0, 0, 200))) << "replaced blur strip";
  const ScreenScale scale(1600);
  EXPECT_TRUE(near(f.Surface().pixel(scale(582) + 20, scale(474) + 20), qRgb(200, 0, 200)))
      << "replaced BET MAX";
  // What the skin left built in is rendered.
  EXPECT_EQ(f.assets.BonusBlurStrip, art->bonusBlurStrip);
  EXPECT_EQ(f.assets.SymbolSheet, art->symbolSheet);
  const QRect spin(scale(583), scale(283), art->litButtons[1].width(), art->litButtons[1].height());
  EXPECT_EQ(f.Surface().copy(spin), art->litButtons[1]);
}

TEST(SharpArtTest, ArrivingInTheMiddleOfASpinChangesOnlyThePictures) {
  const auto art = RenderedFor(1024);
  for (uint32_t seed : {3u, 11u}) {
    CabinetFixture still(1024, {}, seed);
    still.state.Credits = 500;
    still.machine->PlaySpin();

    CabinetFixture swapped(1024, {}, seed);
    swapped.state.Credits = 500;
    // As the window does when the worker's pictures arrive: prepared and drawn again, same size.
    swapped.pump.At(swapped.pump.Now() + 700, [&] {
      swapped.assets.SetRenderedArt(art);
      swapped.Resize(1024);
    });
    swapped.machine->PlaySpin();
    EXPECT_EQ(swapped.state.ReelStop, still.state.ReelStop) << "seed " << seed;
    EXPECT_EQ(swapped.state.Credits, still.state.Credits) << "seed " << seed;
    EXPECT_EQ(swapped.log.Lines(), still.log.Lines()) << "seed " << seed;
    // The stopped reels show the rendered symbols.
    EXPECT_EQ(swapped.assets.SymbolSheet, art->symbolSheet);
    const int size = swapped.assets.Geometry.CellSize;
    for (int cell = 0; cell < kReelCount; ++cell) {
      const int k = static_cast<int>(swapped.machine->ShownSymbol(cell));
      const QRect rect = swapped.painter->CellRect(cell);
      EXPECT_EQ(swapped.Surface().copy(rect),
                art->symbolSheet.copy((k % 4) * size, (k / 4) * size, rect.width(), size))
          << "seed " << seed << " cell " << cell;
    }
  }
}

TEST(SharpArtTest, DigitsAndEmblemAreRenderedAtTheirSize) {
  // At the density, and on a cabinet too small for that (660 wide at 150 %, 560 at 125 %) at its
  // own scale.
  struct Case {
    int width;
    double density;
    QSize glyph;
  };
  for (const Case& c :
       {Case{1600, 2.0, {32, 42}}, Case{990, 1.5, {19, 25}}, Case{700, 1.25, {14, 18}}}) {
    SCOPED_TRACE(c.width);
    CabinetFixture f(c.width);
    f.painter->SetDensity(c.density);
    std::optional<RenderedArt> rendered =
        RenderArt(BuiltInArtSpec(ScreenScale(c.width), c.density));
    ASSERT_TRUE(rendered.has_value());
    const auto art = std::make_shared<const RenderedArt>(std::move(*rendered));
    f.assets.SetRenderedArt(art);
    f.Resize(c.width);
    // The credits meter (1000, green): its last glyph, a 0, is the rendered strip's first glyph.
    const QImage zero = art->digitsGreen.copy(QRect(QPoint(0, 0), c.glyph));
    const ScreenScale scale(c.width);
    EXPECT_EQ(f.Surface().copy(
                  QRect(QPoint(scale(620) - c.glyph.width(), f.painter->MeterRowY()), c.glyph)),
              zero);
    // The emblem's opaque middle is the rendered emblem's.
    const QSize emblem = art->logo.size();
    EXPECT_EQ(f.painter->EmblemSize(), emblem);
    const QPoint corner((scale(140) - emblem.width()) / 2, scale(10));
    const QPoint middle(emblem.width() / 2, emblem.height() / 2);
    ASSERT_EQ(art->logoMask.pixel(middle) & 0xFFFFFFu, 0u);
    EXPECT_EQ(f.Surface().pixel(corner + middle), art->logo.pixel(middle));
  }
}

TEST(SharpArtTest, PicturesRenderedForAnotherSizeAreNotUsed) {
  CabinetFixture f(1600);
  f.assets.SetRenderedArt(RenderedFor(1600));
  f.Resize(1920);
  EXPECT_EQ(f.assets.BlurStrip.size(), QSize(182, 2188));
  EXPECT_EQ(f.assets.SymbolSheet.size(), QSize(729, 729));
  EXPECT_EQ(f.Surface().size(), QSize(1920, 1440));
}

TEST(SharpArtTest, BuiltInPicturesLetGoOfTheirPixelsWhileRenderedOnesStandForThem) {
  CabinetFixture f(1024);
  f.painter->PaintCabinet();
  const SkinAssets fresh;
  // Not while the rendered pictures are for another size.
  f.assets.SetRenderedArt(RenderedFor(1280));
  f.assets.ReleaseBuiltInPixels();
  EXPECT_EQ(f.assets.BackgroundPicture, fresh.BackgroundPicture);

  f.assets.SetRenderedArt(RenderedFor(1024));
  f.Resize(1024);
  const QImage shown = f.Surface().copy();
  f.assets.ReleaseBuiltInPixels();
  // The size stays for whoever asks it; the pixels are gone, the small bitmaps kept.
  EXPECT_EQ(f.assets.BackgroundPicture.size(), fresh.BackgroundPicture.size());
  EXPECT_NE(f.assets.BackgroundPicture, fresh.BackgroundPicture);
  EXPECT_NE(f.assets.SpinButton, fresh.SpinButton);
  EXPECT_EQ(f.assets.DigitsSmall, fresh.DigitsSmall);
  // The same size again is drawn from the rendered pictures alone, exactly as before.
  f.Resize(1024);
  EXPECT_EQ(f.Surface(), shown);

  // Another size, its pictures not yet rendered: stretched from the files decoded again, as a
  // cabinet that never let go of them draws it.
  f.assets.SetRenderedArt(nullptr);
  f.Resize(900);
  CabinetFixture never(900);
  never.painter->PaintCabinet();
  EXPECT_EQ(f.assets.BackgroundPicture, fresh.BackgroundPicture);
  EXPECT_EQ(f.Surface(), never.Surface());
}

}  // namespace
}  // namespace zorvani
