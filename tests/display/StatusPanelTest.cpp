// The status panel on cabinets from 800 to 3840 pixels wide: every label keeps its words beside
// its meter, the panel drawn again at a spin start clears the whole meter row and covers no digit
// it does not redraw, and the fonts stay inside their boxes.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>
#include <vector>

#include "CabinetFixture.h"
#include "DigitDisplay.h"
#include "PanelFonts.h"

namespace zorvani {
namespace {

using testing::CabinetFixture;

bool IsBlack(QRgb pixel) {
  return (pixel & 0xFFFFFF) == 0;
}

// The rightmost column left of `limit` with a lit pixel in rows [top, bottom), or -1.
int InkRight(const QImage& image, int left, int limit, int top, int bottom) {
  for (int x = std::min(limit, image.width()) - 1; x >= left; --x) {
    for (int y = top; y < std::min(bottom, image.height()); ++y) {
      if (!IsBlack(image.pixel(x, y))) return x;
    }
  }
  return -1;
}

// Wide numbers of the sizes each meter shows in ordinary play.
void FillMeters(CabinetFixture& f) {
  f.state.Bet = 8;
  f.state.Credits = 9999;
  f.state.BonusPool = 999;
  f.painter->DrawBetMeter();
  f.painter->DrawCreditsMeter();
  f.painter->DrawBellPoolMeter();
  f.painter->DrawWinningsMeter(999);
}

TEST(StatusPanelTest, LabelsKeepTheirWordsBesideFullMeters) {
  // From the cabinet of a small screen's window (the menu bar takes some of its height) upward.
  for (const int width : {720, 800, 1024, 1366}) {
    CabinetFixture f(width);
    const ScreenScale scale(width);
    f.painter->DrawStatusPanel();  // on the black surface: the labels alone
    const QImage labelsAlone = f.Surface().copy();
    FillMeters(f);
    for (const PanelLabel& label : kPanelLabels) {
      const int left = scale(label.leftLimit), top = scale(label.y);
      const int bottom = top + scale(20);
      const int inkRight = InkRight(labelsAlone, left, scale(label.meterRight), top, bottom);
      ASSERT_GT(inkRight, scale(label.x)) << label.text << " is not drawn at " << width;
      const QRect words(QPoint(left, top), QPoint(inkRight, bottom - 1));
      EXPECT_EQ(f.Surface().copy(words), labelsAlone.copy(words))
          << "a meter cuts" << label.text << "at " << width << " wide";
    }
  }
}

TEST(StatusPanelTest, SpinStartClearsTheMeterRowAndSparesTheBellPool) {
  for (const int width : {800, 1024}) {
    CabinetFixture f(width);
    const ScreenScale scale(width);
    f.painter->PaintCabinet();
    FillMeters(f);  // a win of 999 shows
    const QRect pool = f.painter->MeterDigits().DigitsRect(999, scale(kBellPoolMeterRight),
                                                           scale(kBellPoolMeterTop), true);
    const QImage poolBefore = f.Surface().copy(pool);

    f.painter->DrawStatusPanel();  // a spin starts: the panel, then only Credits and Bet
    const QRect win = f.painter->MeterDigits().DigitsRect(999, scale(kWinningsMeterRight),
                                                          f.painter->MeterRowY(), true);
    for (int y = win.top(); y <= win.bottom(); ++y) {
      for (int x = win.left(); x <= win.right(); ++x) {
        ASSERT_TRUE(IsBlack(f.Surface().pixel(x, y)))
            << "the last win shows at (" << x << ", " << y << ") at " << width << " wide";
      }
    }
    EXPECT_EQ(f.Surface().copy(pool), poolBefore) << "the panel covers the pool at " << width;
  }
}

TEST(StatusPanelTest, FontsGrowWithTheCabinetAndStayInTheirBoxes) {
  // Screens from 800 x 600 to 3840 x 2160 at 100 %, 150 % and 200 %: the cabinet's width in
  // device pixels, and the meters' glyphs enlarged by the density.
  struct Density {
    int glyphWidth;
    std::vector<int> widths;
  };
  const Density densities[] = {
      {16, {720, 800, 1024, 1280, 1366, 1440, 1920, 2560, 2880, 3840}},
      {24, {1080, 1200, 1536, 2160, 2880, 4320}},
      {32, {1440, 1600, 2048, 2560, 2880, 3840, 5760}},
  };
  for (const Density& density : densities) {
    int previousInsert = 0;
    for (const int width : density.widths) {
      const ScreenScale scale(width);
      const PanelFonts fonts = PanelFontsFor(width, density.glyphWidth);
      const std::string at =
          std::to_string(width) + " wide, glyphs " + std::to_string(density.glyphWidth) + " wide";
      for (size_t i = 0; i < kPanelLabels.size(); ++i) {
        const PanelLabel& label = kPanelLabels[i];
        const QFontMetrics metrics(fonts.labels[i]);
        const QString words = QString::fromLatin1(label.text).trimmed();
        const int left = LabelLeft(label, fonts.labels[i], scale, density.glyphWidth);
        EXPECT_LE(left + metrics.horizontalAdvance(QLatin1Char(' ') + words),
                  LabelRoomRight(label, scale, density.glyphWidth))
            << label.text << " at " << at;
        EXPECT_GE(left, scale(label.leftLimit)) << label.text << " at " << at;
        // Legible, and no taller than the space between its row and the next.
        EXPECT_GE(fonts.labels[i].pixelSize(), 7) << label.text << " at " << at;
        EXPECT_LE(metrics.height(), scale(kBellPoolMeterTop - kPanelTop)) << at;
      }
      // "Insert" and "Coins" stay on the coin slot's plate, and grow with the cabinet.
      const std::pair<QFont, const char*> slotTexts[] = {{fonts.insert, "Insert"},
                                                         {fonts.slot, "Coins"}};
      for (const auto& [font, text] : slotTexts) {
        const QFontMetrics metrics(font);
        EXPECT_LE(metrics.horizontalAdvance(QLatin1String(text)), scale(100)) << text << at;
        EXPECT_LE(metrics.height(), scale(kCoinsCentreY - kInsertCentreY) + scale(8)) << at;
      }
      EXPECT_GE(fonts.insert.pixelSize(), previousInsert) << at;
      previousInsert = fonts.insert.pixelSize();
    }
  }
  EXPECT_GE(PanelFontsFor(3840).insert.pixelSize(), 4 * PanelFontsFor(800).insert.pixelSize());
}

}  // namespace
}  // namespace zorvani
