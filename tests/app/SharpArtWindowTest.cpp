// On a 200 % display (QT_SCALE_FACTOR=2) the window's first frame shows the built-in pictures
// stretched; then the pictures rendered at the cabinet's device pixels are swapped in and the
// frame is drawn again, so that one-pixel details survive as one device pixel: the cabinet is not
// upscaled from half resolution, nor stretched from the 800-wide files.

#include <gtest/gtest.h>

#include <QTest>

#include "AppTestSupport.h"
#include "MainWindow.h"

namespace zorvani {
namespace {

using testing::ModalWatcher;
using testing::PrivateSettings;
using testing::WaitFor;

// Pixels between dark and light along `count` pixels of a row from `from`: the blur of an edge.
int BlendedPixels(const QImage& image, QPoint from, int count) {
  int blended = 0;
  for (int i = 0; i < count; ++i) {
    const int luma = qGray(image.pixel(from + QPoint(i, 0)));
    blended += luma > 40 && luma < 215 ? 1 : 0;
  }
  return blended;
}

// Of the pixel pairs (2k, 2k + 1) along a row, how many differ: none at all when a picture of
// half the resolution was doubled.
int DifferingPairs(const QImage& image, int y, int x0, int x1) {
  int differing = 0;
  for (int x = x0 - x0 % 2; x + 1 < x1; x += 2)
    differing += image.pixel(x, y) != image.pixel(x + 1, y);
  return differing;
}

TEST(HiDpiSharpArtTest, RenderedPicturesAreSwappedInAtDevicePixels) {
  PrivateSettings settings;  // an empty cache: the pictures are rendered
  ModalWatcher watcher;
  MainWindow window;
  bool sharpShown = false;
  window.SetSharpArtListener([&] { sharpShown = true; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const CabinetView& view = *window.View();
  ASSERT_DOUBLE_EQ(view.devicePixelRatioF(), 2.0);

  const ScreenScale scale(window.Painter().Surface().width());
  // A row through the middle of the upper-left reel box, from just left of its edge.
  const QPoint acrossEdge(scale(271) - 6, scale(234) + scale(38));
  if (!sharpShown) {  // the first frame: the 800-wide background stretched, its edges soft
    EXPECT_GE(BlendedPixels(window.Painter().Surface(), acrossEdge, 12), 1);
  }
  WaitFor([&] { return sharpShown; }, 60000);
  ASSERT_TRUE(sharpShown) << "the rendered pictures were never shown";

  const std::shared_ptr<const RenderedArt>& art = window.Assets().RenderedArtwork();
  ASSERT_NE(art, nullptr);
  const QImage& surface = window.Painter().Surface();
  EXPECT_EQ(art->spec.cabinetWidth, surface.width());
  EXPECT_EQ(art->spec.densityPercent, 200);
  EXPECT_EQ(window.Assets().SymbolSheet, art->symbolSheet);

  // What the screen shows, device pixel for device pixel.
  const QImage shown =
      const_cast<CabinetView&>(view).grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRectF cabinet = view.CabinetRect();
  const QImage onScreen = shown.copy(
      QRect(QPoint(qRound(cabinet.left() * 2), qRound(cabinet.top() * 2)), surface.size()));
  ASSERT_EQ(onScreen, surface.convertToFormat(QImage::Format_RGB32));
  // The reel box's edge goes from dark to white between two neighbouring device pixels (a
  // picture stretched, or doubled smoothly, leaves a blended pixel there).
  EXPECT_EQ(BlendedPixels(onScreen, acrossEdge, 12), 0);
  EXPECT_LT(qGray(onScreen.pixel(acrossEdge)), 40);
  EXPECT_GT(qGray(onScreen.pixel(acrossEdge + QPoint(11, 0))), 215);
  // Across the title's lettering, neighbouring device pixels differ in many places (a picture of
  // half the resolution doubled pixel for pixel has every pair equal).
  const int titleRow = scale(135);
  const int pairs = (scale(640) - scale(160)) / 2;
  EXPECT_GT(DifferingPairs(onScreen, titleRow, scale(160), scale(640)), pairs / 8);
}

}  // namespace
}  // namespace zorvani
