// The built-in pictures rendered at any width: the same pictures as artgen's 800-wide files at
// 800, exactly the sizes the display's ScreenScale gives elsewhere, and sharp where stretching
// the 800-wide files blurs.

#include "RenderedArt.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <map>

#include "ArtTestSupport.h"

namespace zorvani {
namespace {

using testing::Compare;
using testing::Luma;
using testing::SpecFor;

QImage Reference(const char* name) {
  const QString path = QStringLiteral(ZORVANI_ART_DIR "/") + QLatin1String(name);
  QImage image(path);
  EXPECT_FALSE(image.isNull()) << path.toStdString();
  return image.convertToFormat(QImage::Format_RGB32);
}

// Rendering at 800 is shared by the comparisons below.
const RenderedArt& AtDesignWidth() {
  static const RenderedArt art = *RenderArt(SpecFor(800));
  return art;
}

struct ReferenceCase {
  const char* file;
  std::function<QImage(const RenderedArt&)> picture;
  QRect part;         // of the reference file; empty for all of it
  double meanAtMost;  // mean channel difference allowed (JPEG at quality 92, palette rounding)
  int maxAtMost;
};

TEST(RenderedArt, AtTheDesignWidthMatchesArtgensFiles) {
  const std::vector<ReferenceCase> cases = {
      {"background.jpg", [](const RenderedArt& a) { return a.background; }, {}, 3.0, 64},
      {"blur.jpg", [](const RenderedArt& a) { return a.blurStrip; }, {}, 3.0, 64},
      {"bonusblur.jpg", [](const RenderedArt& a) { return a.bonusBlurStrip; }, {}, 3.0, 64},
      {"symbols.jpg", [](const RenderedArt& a) { return a.symbolSheet; }, {}, 3.0, 96},
      {"bet5but.jpg",
       [](const RenderedArt& a) { return a.unlitButtons[0]; },
       {0, 0, 74, 56},
       3.0,
       64},
      {"bet5but.jpg",
       [](const RenderedArt& a) { return a.litButtons[0]; },
       {0, 56, 74, 56},
       3.0,
       64},
      {"spinbut.jpg",
       [](const RenderedArt& a) { return a.litButtons[1]; },
       {0, 56, 74, 56},
       3.0,
       64},
      {"stopbut.jpg",
       [](const RenderedArt& a) { return a.unlitButtons[2]; },
       {0, 0, 74, 56},
       3.0,
       64},
      {"bet1but.jpg",
       [](const RenderedArt& a) { return a.litButtons[3]; },
       {0, 56, 74, 56},
       3.0,
       64},
      // BMP files hold exact pixels; the digits' file has 16 light levels, the render all of them.
      {"bonusimg.bmp", [](const RenderedArt& a) { return a.bonusIcons; }, {}, 0, 0},
      {"logo.bmp", [](const RenderedArt& a) { return a.logo; }, {}, 0, 0},
      {"logomask.bmp", [](const RenderedArt& a) { return a.logoMask; }, {}, 0, 0},
      {"digits_red.bmp", [](const RenderedArt& a) { return a.digitsRed; }, {}, 2.0, 40},
      {"digits_green.bmp", [](const RenderedArt& a) { return a.digitsGreen; }, {}, 2.0, 40},
  };
  for (const ReferenceCase& c : cases) {
    SCOPED_TRACE(c.file);
    QImage reference = Reference(c.file);
    if (!c.part.isEmpty()) reference = reference.copy(c.part);
    const QImage rendered = c.picture(AtDesignWidth());
    ASSERT_EQ(rendered.size(), reference.size());
    const testing::Difference d = Compare(rendered, reference);
    EXPECT_LE(d.mean, c.meanAtMost);
    EXPECT_LE(d.max, c.maxAtMost);
  }
  // The bound is tight enough to tell the two states of a button apart, let alone two pictures.
  const QImage litReference = Reference("bet5but.jpg").copy(0, 56, 74, 56);
  EXPECT_GT(Compare(AtDesignWidth().unlitButtons[0], litReference).mean, 10.0);
}

TEST(RenderedArt, SizesFollowScreenScaleAtEveryWidth) {
  struct Case {
    int width;
    QSize background, strip, sheet, icons;
  };
  const Case cases[] = {
      {640, {640, 480}, {60, 729}, {243, 243}, {12, 36}},
      {1024, {1024, 768}, {97, 1167}, {389, 389}, {20, 60}},
      {1366, {1366, 1024}, {129, 1557}, {519, 519}, {27, 81}},
      {1920, {1920, 1440}, {182, 2188}, {729, 729}, {38, 114}},
      {3840, {3840, 2880}, {364, 4377}, {1459, 1459}, {76, 228}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const std::vector<QSize> sizes = ExpectedSizes(SpecFor(c.width));
    EXPECT_EQ(sizes[0], c.background);
    EXPECT_EQ(sizes[1], c.strip);
    EXPECT_EQ(sizes[2], c.strip);
    EXPECT_EQ(sizes[3], c.sheet);
    EXPECT_EQ(sizes[4], c.icons);
  }
}

TEST(RenderedArt, SymbolCellsLieWhereTheDisplayCutsThemOut) {
  // At 1366 the sheet is 519 wide but the display cuts cells 129 apart (ScreenScale of 76), so
  // cell k must start at 129 times its column and row, not at 519 / 4.
  const std::optional<RenderedArt> art = RenderArt(SpecFor(1366));
  ASSERT_TRUE(art.has_value());
  EXPECT_TRUE(HasExpectedShape(*art));
  const QImage& sheet = art->symbolSheet;
  constexpr int kCell = 129;
  // Cell 12 is the empty black cell (column 0, row 3), cell 13 a gold triple bar on black.
  for (const QPoint p :
       {QPoint(0, 3 * kCell), QPoint(kCell - 1, 3 * kCell), QPoint(kCell - 1, 4 * kCell - 1),
        QPoint(kCell / 2, 3 * kCell + kCell / 2)})
    EXPECT_EQ(Luma(sheet.pixel(p)), 0) << p.x() << "," << p.y();
  // Cell 9 (cherries on white) starts right at column 129 of row 2, beside black cell 8.
  EXPECT_EQ(Luma(sheet.pixel(kCell, 2 * kCell)), 255);
  EXPECT_EQ(Luma(sheet.pixel(kCell - 1, 2 * kCell)), 0);
}

// Pixels along a line that are neither dark nor light: the blur of an edge between the two.
int BlendedPixels(const QImage& image, QPoint from, QPoint step, int count) {
  int blended = 0;
  for (int i = 0; i < count; ++i) {
    const int luma = Luma(image.pixel(from + step * i));
    blended += luma > 40 && luma < 215 ? 1 : 0;
  }
  return blended;
}

TEST(RenderedArt, EdgesStaySharpAtTwiceTheDesignWidth) {
  // At 1600 one design pixel is two device pixels. Rendered, an edge between dark and white still
  // changes from one device pixel to the next; the 800-wide file stretched twice as wide puts a
  // blended pixel (or two) on it.
  const std::optional<RenderedArt> art = RenderArt(SpecFor(1600));
  ASSERT_TRUE(art.has_value());
  const QImage stretchedBackground =
      Reference("background.jpg")
          .scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage stretchedSheet =
      Reference("symbols.jpg").scaled(608, 608, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  struct Edge {
    const char* what;
    const QImage& rendered;
    const QImage& stretched;
    QPoint from, step;
  };
  // The upper-left reel box starts at (542, 468); symbol cells are 152 apart.
  const Edge edges[] = {
      {"left edge of a reel box", art->background, stretchedBackground, {536, 544}, {1, 0}},
      {"top edge of a reel box", art->background, stretchedBackground, {560, 462}, {0, 1}},
      {"white cell above a black cell", art->symbolSheet, stretchedSheet, {146, 298}, {0, 1}},
  };
  for (const Edge& edge : edges) {
    SCOPED_TRACE(edge.what);
    EXPECT_EQ(BlendedPixels(edge.rendered, edge.from, edge.step, 12), 0);
    EXPECT_GE(BlendedPixels(edge.stretched, edge.from, edge.step, 12), 1);
    // Both sides are really there: dark before the edge, white after it (or the other way).
    const int first = Luma(edge.rendered.pixel(edge.from));
    const int last = Luma(edge.rendered.pixel(edge.from + edge.step * 11));
    EXPECT_GE(std::abs(first - last), 200);
  }
}

TEST(RenderedArt, RefusesSpecsOutsideItsRange) {
  ArtSpec tooNarrow = SpecFor(800);
  tooNarrow.cabinetWidth = 0;
  ArtSpec noDensity = SpecFor(800);
  noDensity.densityPercent = 0;
  ArtSpec flatButton = SpecFor(800);
  flatButton.buttonSizes[2] = QSize(74, 0);
  for (const ArtSpec& spec : {tooNarrow, noDensity, flatButton}) {
    std::string error;
    EXPECT_FALSE(RenderArt(spec, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

TEST(RenderedArt, DigitsAndEmblemFollowTheDensityOrASmallCabinet) {
  // Their own size at the density; on a cabinet narrower than the design in the window system's
  // pixels (640 at 200 % is 320), the cabinet's scale of it.
  struct Case {
    int width, densityPercent;
    QSize digits, emblem;
  };
  for (const Case& c :
       {Case{1600, 200, {376, 42}, {250, 140}}, Case{640, 200, {141, 16}, {100, 56}}}) {
    SCOPED_TRACE(c.width);
    const std::optional<RenderedArt> art = RenderArt(SpecFor(c.width, c.densityPercent));
    ASSERT_TRUE(art.has_value());
    EXPECT_TRUE(HasExpectedShape(*art));
    EXPECT_EQ(art->digitsRed.size(), c.digits);
    EXPECT_EQ(art->logo.size(), c.emblem);
    EXPECT_EQ(art->logoMask.size(), c.emblem);
    // The mask is strictly black or white, and black where the emblem's chip is.
    const QImage& mask = art->logoMask;
    int opaque = 0;
    for (int y = 0; y < mask.height(); ++y) {
      for (int x = 0; x < mask.width(); ++x) {
        const QRgb m = mask.pixel(x, y) & 0xFFFFFFu;
        ASSERT_TRUE(m == 0 || m == 0xFFFFFFu);
        opaque += m == 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(mask.pixel(mask.width() / 2, mask.height() / 2) & 0xFFFFFFu, 0u);  // the chip
    EXPECT_EQ(mask.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_GT(opaque, mask.width() * mask.height() / 4);
  }
}

}  // namespace
}  // namespace zorvani
