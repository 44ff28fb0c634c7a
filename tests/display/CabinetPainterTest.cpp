// The drawing operations on the window surface: cells, spinning and settling reels, the flash
// boxes, meters, buttons, icon rows and the emblem.

#include <gtest/gtest.h>

#include "CabinetFixture.h"
#include "ControlAreas.h"
#include "LineFlash.h"

namespace zorvani {
namespace {

using testing::CabinetFixture;

// Compares only the low 24 bits, so alpha is ignored; an empty rectangle returns true because the
// loops never run.
bool AllPixels(const QImage& image, const QRect& rect, QRgb colour) {
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) return false;
    }
  }
  return true;
}

// At 800 wide the cells are 70 x 76 and step 85 both across and down: cell 0 is at (271, 234),
// cell 4 at 271 + 85 = 356, 234 + 85 = 319, and cell 8 one step further.
TEST(CabinetPainterTest, CellRectanglesAt800) {
  CabinetFixture f(800);
  EXPECT_EQ(f.painter->CellRect(0), QRect(271, 234, 70, 76));
  EXPECT_EQ(f.painter->CellRect(4), QRect(QPoint(356, 319), QPoint(425, 394)));
  EXPECT_EQ(f.painter->CellRect(8), QRect(QPoint(441, 404), QPoint(510, 479)));
}

// The sheet holds four symbols per row, each a CellSize square, so symbol k sits at column k % 4,
// row k / 4. For example, k = 6 is at (2 * size, size). The copy takes the cell's width, which is
// narrower than size at 800 (70 against 76).
TEST(CabinetPainterTest, ReelCellShowsItsSymbolFromTheSheet) {
  for (int width : {800, 1024}) {
    CabinetFixture f(width);
    const int size = f.assets.Geometry.CellSize;
    for (int cell : {0, 4, 8}) {
      f.painter->DrawReelCell(cell);
      const int k = static_cast<int>(f.machine->ShownSymbol(cell));
      const QRect rect = f.painter->CellRect(cell);
      EXPECT_EQ(f.Surface().copy(rect),
                f.assets.SymbolSheet.copy((k % 4) * size, (k / 4) * size, rect.width(), size))
          << width << " cell " << cell;
    }
  }
}

// With offset h - 10, only 10 rows remain before the strip ends, so the cell shows the strip's
// last 10 rows on top and its first 66 rows below, 10 + 66 being the 76-row cell.
TEST(CabinetPainterTest, SpinningReelWrapsAroundTheStrip) {
  CabinetFixture f(800);
  const int h = f.assets.Geometry.BlurStripHeight;
  f.painter->DrawSpinningReel(4, h - 10);
  const QRect cell = f.painter->CellRect(4);
  const QImage& strip = f.assets.BlurStrip;
  EXPECT_EQ(f.Shown().copy(cell.x(), cell.y(), 70, 10), strip.copy(0, h - 10, 70, 10));
  EXPECT_EQ(f.Shown().copy(cell.x(), cell.y() + 10, 70, 66), strip.copy(0, 0, 70, 66));
  // In free re-spins the bonus strip is used.
  f.state.FreeRollMode = true;
  // Offset 100 is far from the end, so no wrapping occurs and all 76 rows come from rows 100
  // onward.
  f.painter->DrawSpinningReel(4, 100);
  EXPECT_EQ(f.Shown().copy(cell), f.assets.BonusBlurStrip.copy(0, 100, 70, 76));
}

TEST(CabinetPainterTest, ARollingCellGoesIntoTheSurfaceWhenItStopsRolling) {
  CabinetFixture f(800);
  f.painter->PaintCabinet();
  const QRect cell = f.painter->CellRect(2);
  const QImage symbol = f.Surface().copy(cell);
  // The rolling piece is kept as a separate piece that Shown composes over the surface.
  f.painter->DrawSpinningReel(2, 40);
  // Shown over the surface, straight from the strip: the surface keeps the symbol meanwhile.
  ASSERT_EQ(f.painter->RollingPieces().size(), 1u);
  EXPECT_EQ(f.Surface().copy(cell), symbol);
  const QImage blur = f.assets.BlurStrip.copy(0, 40, 70, 76);
  EXPECT_EQ(f.Shown().copy(cell), blur);

  // The bounce starts from the blur last shown, now in the surface itself.
  f.painter->CreateSettleBuffer(2);
  // Step 1 moves the snapshot down one row, so surface row 1 holds the blur's row 0 for 67 rows,
  // one fewer than the 68 compared elsewhere.
  f.painter->DrawSettleStep(2, 1);
  EXPECT_TRUE(f.painter->RollingPieces().empty());
  EXPECT_EQ(f.Surface().copy(cell.x(), cell.y() + 1, 70, 67), blur.copy(0, 0, 70, 67));

  // A new size forgets the rolling cells; a box or a symbol replaces one.
  f.painter->DrawSpinningReel(3, 0);
  f.painter->DrawSpinningReel(5, 0);
  f.painter->DrawCellBox(3);
  f.painter->DrawReelCell(5);
  // The box replaced cell 3 and the symbol replaced cell 5, so no rolling piece is left.
  EXPECT_TRUE(f.painter->RollingPieces().empty());
  f.painter->DrawSpinningReel(6, 0);
  // Cell 6 is still rolling when the resize happens, and the resize drops it.
  f.Resize(1024);
  EXPECT_TRUE(f.painter->RollingPieces().empty());
}

TEST(CabinetPainterTest, SettleFramesBounceTheStoppedSymbol) {
  CabinetFixture f(800);
  const int cell = 3;
  const QRect rect = f.painter->CellRect(cell);
  f.painter->CreateSettleBuffer(cell);
  f.painter->DrawReelCell(cell);
  // Compared rows go from the top of the cell, so a shifted snapshot can be matched against these
  // rows.
  const QImage before = f.Surface().copy(rect.x(), rect.y(), 70, 68);  // S - 8 rows
  struct Frame {
    int frame;
    int shiftDown;  // the snapshot's offset; negative rises
  };
  // The snapshot sinks 1, 2 and 1 rows, returns to 0, then rises 1, 2 and 1. For a shift of -2,
  // from = 2 and rows = 66, so surface rows 0 to 65 equal snapshot rows 2 to 67.
  for (const Frame fr : {Frame{1, 1}, Frame{2, 2}, Frame{3, 1}, Frame{4, 0}, Frame{5, -1},
                         Frame{6, -2}, Frame{7, -1}}) {
    f.painter->DrawSettleStep(cell, fr.frame);
    const int top = std::max(fr.shiftDown, 0);
    const int from = std::max(-fr.shiftDown, 0);
    const int rows = 68 - from;
    EXPECT_EQ(f.Surface().copy(rect.x(), rect.y() + top, 70, rows), before.copy(0, from, 70, rows))
        << "frame " << fr.frame;
  }
  // Frame 8 ends the bounce by drawing the whole symbol from the sheet, whose cells are 76 square
  // at 800.
  f.painter->DrawSettleStep(cell, 8);
  const int k = static_cast<int>(f.machine->ShownSymbol(cell));
  EXPECT_EQ(f.Surface().copy(rect), f.assets.SymbolSheet.copy((k % 4) * 76, (k / 4) * 76, 70, 76));
}

TEST(CabinetPainterTest, FreeReSpinsStopWithoutBouncing) {
  CabinetFixture f(800);
  f.state.FreeRollMode = true;
  f.painter->CreateSettleBuffer(0);
  // The box is drawn after the buffer is created, so any bounce frame would visibly change the
  // surface.
  f.painter->DrawCellBox(0);  // something that differs from the symbol
  const QImage boxed = f.Surface();
  // In free re-spins, frames 1 to 7 leave the surface as it was; only frame 8 draws.
  for (int frame = 1; frame <= 7; ++frame) f.painter->DrawSettleStep(0, frame);
  EXPECT_EQ(f.Surface(), boxed);
  f.painter->DrawSettleStep(0, 8);
  EXPECT_NE(f.Surface(), boxed);
}

TEST(CabinetPainterTest, FlashingBoxesAreWhiteOrBlackInFreeReSpins) {
  for (bool freeRolls : {false, true}) {
    CabinetFixture f(800);
    f.painter->PaintCabinet();
    f.state.FreeRollMode = freeRolls;
    LineFlashState& flash = f.machine->Flash();
    // The assertions show this line covering cells 6, 4 and 2; cell 0 is off it and must not turn
    // into a box.
    flash.WinningLines[7] = true;
    flash.FlashLine = 8;
    FlashTick(flash, *f.painter);  // symbols
    FlashTick(flash, *f.painter);  // boxes
    const QRgb box = freeRolls ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    for (int cell : {6, 4, 2}) EXPECT_TRUE(AllPixels(f.Surface(), f.painter->CellRect(cell), box));
    EXPECT_FALSE(AllPixels(f.Surface(), f.painter->CellRect(0), box));
  }
}

TEST(CabinetPainterTest, DigitsClearOneGlyphBeyondTheNumber) {
  CabinetFixture f(800);
  f.painter->PaintCabinet();
  // At 800 wide, the meters' glyph row starts at y = 30.
  EXPECT_EQ(f.painter->MeterRowY(), 30);
  // Glyphs are 16 wide and glyph d sits at x = 16 * d in the sheet. The number 1000 ends at x =
  // 620, so "1" is at 556, the last "0" at 556 + 3 * 16 = 604, and 540, one glyph further left, is
  // cleared.
  f.state.Credits = 1000;
  f.painter->DrawCreditsMeter();
  const QImage& s = f.Surface();
  const QImage& green = f.assets.GreenSmall;
  EXPECT_EQ(s.copy(556, 30, 16, 21), green.copy(16, 0, 16, 21));  // "1"
  EXPECT_EQ(s.copy(604, 30, 16, 21), green.copy(0, 0, 16, 21));   // last "0"
  EXPECT_TRUE(AllPixels(s, QRect(540, 30, 16, 21), qRgb(0, 0, 0)));

  // Three digits start at 572, so 540 to 571 is black: the one extra glyph cleared plus the spot
  // of the old leading "1". The "9" comes from x = 144.
  f.state.Credits = 995;  // one digit shorter: no stale glyph
  f.painter->DrawCreditsMeter();
  EXPECT_TRUE(AllPixels(s, QRect(540, 30, 32, 21), qRgb(0, 0, 0)));
  EXPECT_EQ(s.copy(572, 30, 16, 21), green.copy(16 * 9, 0, 16, 21));

  f.state.Credits = 1000;
  f.painter->DrawCreditsMeter();
  // "5" lands at 604 and only 588 is cleared, so the "1" left at 556 from 1000 remains.
  f.state.Credits = 5;  // three digits shorter: only one glyph is cleared
  f.painter->DrawCreditsMeter();
  EXPECT_EQ(s.copy(556, 30, 16, 21), green.copy(16, 0, 16, 21));
  EXPECT_TRUE(AllPixels(s, QRect(588, 30, 16, 21), qRgb(0, 0, 0)));

  // The winnings meter uses the red sheet; 0 draws one glyph, taken from that sheet's x = 0, at x
  // = 432.
  f.painter->DrawWinningsMeter(0);  // red, a single glyph
  EXPECT_EQ(s.copy(432, 30, 16, 21), f.assets.DigitsSmall.copy(0, 0, 16, 21));
}

// Each button picture holds two 56-row halves: true shows the lower half (y = 56), false the
// upper.
TEST(CabinetPainterTest, ButtonsAreStretchedFromTheirHalves) {
  {
    CabinetFixture f(800);
    f.painter->DrawButton(CabinetButton::Spin, true);
    EXPECT_EQ(f.Surface().copy(583, 283, 74, 56), f.assets.SpinButton.copy(0, 56, 74, 56));
    f.painter->DrawButton(CabinetButton::Spin, false);
    EXPECT_EQ(f.Surface().copy(583, 283, 74, 56), f.assets.SpinButton.copy(0, 0, 74, 56));
  }
  CabinetFixture f(1024);
  // The updated area is cleared so that only this button's update is caught. At 1024 it spans 744
  // to 838 and 606 to 677, that is 95 x 72, stretched from 74 x 56.
  f.updated = QRect();
  f.painter->DrawButton(CabinetButton::BetMax, false);
  EXPECT_EQ(f.updated, QRect(QPoint(744, 606), QPoint(838, 677)));
}

TEST(CabinetPainterTest, IconRowsShowTheCounters) {
  CabinetFixture f(800);
  // Icons fill from the right in 16-pixel steps: two bells at 617 and 601, with the third slot, at
  // 585, black. Zero cherries leave the whole six-icon row, 96 wide at 240, black. Bells come from
  // the sheet's y = 32 and cherries from y = 16.
  f.state.Bells = 2;
  f.state.Cherries = 0;
  f.painter->DrawBellRow();
  f.painter->DrawCherryRow();
  const QImage& s = f.Surface();
  const QImage bell = f.assets.BonusImg.copy(0, 32, 16, 16);
  EXPECT_EQ(s.copy(617, 53, 16, 16), bell);
  EXPECT_EQ(s.copy(601, 53, 16, 16), bell);
  EXPECT_TRUE(AllPixels(s, QRect(585, 53, 16, 16), qRgb(0, 0, 0)));
  EXPECT_TRUE(AllPixels(s, QRect(240, 53, 96, 16), qRgb(0, 0, 0)));

  f.state.Cherries = 9;  // more than the row holds: six icons
  f.painter->DrawCherryRow();
  // 320 = 240 + 5 * 16 is the sixth and last slot, so nine cherries fill it.
  EXPECT_EQ(s.copy(320, 53, 16, 16), f.assets.BonusImg.copy(0, 16, 16, 16));
  f.state.Cherries = 1;
  f.state.FreeRollMode = true;  // not drawn during free re-spins
  f.painter->DrawCherryRow();
  // The row still holds six icons although the count is now 1, so nothing was drawn.
  EXPECT_EQ(s.copy(320, 53, 16, 16), f.assets.BonusImg.copy(0, 16, 16, 16));
}

TEST(CabinetPainterTest, EmblemIsMaskedOntoTheBackground) {
  // At 1024 wide the emblem sits at (27, 12), unscaled: background AND mask, then OR emblem.
  CabinetFixture f(1024);
  f.painter->PaintCabinet();
  // The reference background is the full picture stretched smoothly to 1024 x 768, and the
  // emblem's expected pixels are built on top of it.
  const QImage background =
      f.assets.BackgroundPicture.scaled(1024, 768, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage& mask = f.assets.LogoMask;
  const QImage& logo = f.assets.Logo;
  int opaque = 0;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      const QRgb expected =
          ((background.pixel(27 + x, 12 + y) & mask.pixel(x, y)) | logo.pixel(x, y)) & 0xFFFFFF;
      ASSERT_EQ(f.Surface().pixel(27 + x, 12 + y) & 0xFFFFFF, expected) << x << "," << y;
      // Where the mask's colour is zero, the AND clears the background and the emblem's own pixel
      // alone remains.
      opaque += (mask.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
  }
  // The emblem covers part of its box and leaves the rest to the background.
  EXPECT_GT(opaque, 500);
  // 125 x 70 is the emblem's size at 1024 and density 1, as the size cases below also show.
  EXPECT_LT(opaque, 125 * 70 - 500);
}

TEST(CabinetPainterTest, DigitsAndEmblemShrinkWithACabinetBelowTheDesign) {
  // Their own pixel size at the density from 800 pixels of the window system up; below that a
  // size that follows the cabinet's, continuously, so the emblem stays inside its area and the
  // digits inside their meters.
  struct Case {
    int logicalWidth;
    double density;
    int glyphWidth, glyphHeight;
    QSize emblem;
  };
  const Case cases[] = {
      {400, 1.0, 8, 11, {62, 35}},     {400, 2.0, 16, 21, {125, 70}},
      {560, 1.25, 14, 18, {109, 61}},  {660, 1.0, 13, 17, {103, 57}},
      {660, 1.5, 19, 25, {154, 86}},   {660, 2.0, 26, 34, {206, 115}},
      {720, 1.0, 14, 18, {112, 63}},   {799, 1.0, 15, 20, {124, 69}},
      {800, 1.0, 16, 21, {125, 70}},   {800, 1.25, 20, 26, {156, 87}},
      {800, 1.5, 24, 32, {187, 105}},  {800, 2.0, 32, 42, {250, 140}},
      {1024, 1.0, 16, 21, {125, 70}},  {1440, 1.5, 24, 32, {188, 105}},
      {1920, 2.0, 32, 42, {250, 140}},
  };
  for (const Case& c : cases) {
    // The cabinet's pixel width is the logical width times the density, for example 660 * 1.5 =
    // 990.
    const int width = static_cast<int>(std::lround(c.logicalWidth * c.density));
    SCOPED_TRACE(::testing::Message() << c.logicalWidth << " wide at " << c.density);
    CabinetFixture f(width);
    f.painter->SetDensity(c.density);
    f.Resize(width);
    // From 800 logical pixels up, only the density counts: 16 x 21 at 1.0, and 16 x 21 * 1.5 = 24
    // x 31.5, giving 24 x 32 at both 800 and 1440. Below 800 the size follows the cabinet: at 660
    // and 1.0, 16 * 660 / 800 = 13.2 and 21 * 660 / 800 = 17.3, giving 13 x 17.
    EXPECT_EQ(f.painter->MeterDigits().GlyphWidth(), c.glyphWidth);
    EXPECT_EQ(f.painter->MeterDigits().GlyphHeight(), c.glyphHeight);
    EXPECT_EQ(f.painter->EmblemSize(), c.emblem);
    const ScreenScale scale(width);
    const AreaRect emblem = EmblemArea(scale, c.emblem.width(), c.emblem.height());
    // However the emblem is sized, its area must stay within the scaled emblem area.
    EXPECT_GE(emblem.left, 0);
    EXPECT_LE(emblem.right, scale(kEmblemAreaWidth));
  }
}

TEST(CabinetPainterTest, FullRepaintShowsIdleButtonsAndEveryCell) {
  CabinetFixture f(800);
  f.painter->PaintCabinet();
  // A full repaint reports the whole surface as updated.
  EXPECT_EQ(f.updated, f.Surface().rect());
  // After a full repaint, Bet Max shows its lower half and Stop its upper half.
  EXPECT_EQ(f.Surface().copy(582, 474, 74, 56), f.assets.BetMaxButton.copy(0, 56, 74, 56));
  EXPECT_EQ(f.Surface().copy(582, 345, 74, 56), f.assets.StopButton.copy(0, 0, 74, 56));
}

}  // namespace
}  // namespace zorvani
