// The status panel on cabinets from the smallest window's to a 4K screen's, at 100 % to 200 %:
// every label keeps its words beside its meter, whatever number the meter shows; the meters stay
// inside the status glass; the panel drawn again at a spin start clears the whole meter row and
// covers no digit it does not redraw; and the fonts stay inside their boxes.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <limits>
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

// A cabinet by its width in the window system's pixels and the display's density.
struct CabinetSize {
  int logicalWidth;
  double density;
  int Width() const { return static_cast<int>(std::lround(logicalWidth * density)); }
  std::string Name() const {
    return std::to_string(logicalWidth) + " wide at " + std::to_string(qRound(density * 100)) +
           " %";
  }
};

// From the smallest window's cabinet through those of 1366 x 768 at 150 %, 800 x 600 and
// 1024 x 768 (the menu bar takes some of their height) and the design size to large screens, at
// each density.
std::vector<CabinetSize> CabinetSizes() {
  std::vector<CabinetSize> sizes;
  for (const int width : {400, 560, 660, 720, 768, 800, 992, 1024, 1440}) {
    for (const double density : {1.0, 1.25, 1.5, 2.0}) sizes.push_back({width, density});
  }
  return sizes;
}

// The pictures and fonts made for the size, on a black surface (nothing painted yet).
void SetSize(CabinetFixture& f, const CabinetSize& size) {
  f.assets.PrepareReelArtwork(size.Width(), f.folders, QStringLiteral("Zorvani"), f.messages);
  f.machine->SetReelGeometry(f.assets.Scale, f.assets.Geometry.BlurStripHeight);
  f.painter->SetDensity(size.density);
  f.painter->PreparePictures();
}

struct MeterValues {
  const char* what;
  int bet, winnings, credits, pool;
};
// The widest numbers each meter shows in ordinary play, and the longest it can hold.
constexpr MeterValues kOrdinaryValues = {"ordinary", kMaxBet, 999, 9999, 999};
constexpr MeterValues kLongestValues = {"longest", kMaxBet, std::numeric_limits<int>::max(),
                                        std::numeric_limits<int>::max(), 1000000000};

void FillMeters(CabinetFixture& f, const MeterValues& values = kOrdinaryValues) {
  f.state.Bet = values.bet;
  f.state.Credits = values.credits;
  f.state.BonusPool = values.pool;
  f.painter->DrawBetMeter();
  f.painter->DrawCreditsMeter();
  f.painter->DrawBellPoolMeter();
  f.painter->DrawWinningsMeter(values.winnings);
}

TEST(StatusPanelTest, LabelsKeepTheirWordsBesideFullMeters) {
  for (const CabinetSize& size : CabinetSizes()) {
    for (const MeterValues& values : {kOrdinaryValues, kLongestValues}) {
      CabinetFixture f(size.Width());
      SetSize(f, size);
      const ScreenScale scale(size.Width());
      f.painter->DrawStatusPanel();  // on the black surface: the labels alone
      const QImage labelsAlone = f.Surface().copy();
      FillMeters(f, values);
      for (const PanelLabel& label : kPanelLabels) {
        const int left = scale(label.leftLimit), top = scale(label.y);
        const int bottom = top + scale(20);
        const int inkRight = InkRight(labelsAlone, left, scale(label.meterRight), top, bottom);
        ASSERT_GT(inkRight, left) << label.text << " is not drawn at " << size.Name();
        const QRect words(QPoint(left, top), QPoint(inkRight, bottom - 1));
        EXPECT_EQ(f.Surface().copy(words), labelsAlone.copy(words))
            << "a meter of " << values.what << " numbers cuts" << label.text << "at "
            << size.Name();
        // The meter's number is there, right of its label.
        const QRect number(QPoint(inkRight + 1, top),
                           QPoint(scale(label.meterRight) - 1, bottom - 1));
        EXPECT_GT(InkRight(f.Surface(), number.left(), number.right() + 1, top, bottom), inkRight)
            << label.text << values.what << " at " << size.Name();
      }
    }
  }
}

TEST(StatusPanelTest, ANarrowedNumberLeavesNoGlyphBehind) {
  for (const CabinetSize& size :
       {CabinetSize{660, 1.0}, CabinetSize{800, 1.0}, CabinetSize{800, 2.0}}) {
    CabinetFixture f(size.Width());
    SetSize(f, size);
    const ScreenScale scale(size.Width());
    f.painter->PaintCabinet();
    f.state.Credits = std::numeric_limits<int>::max();
    f.painter->DrawCreditsMeter();
    f.state.Credits = 1000;
    f.painter->DrawCreditsMeter();
    // Left of the four digits and their cleared glyph, up to the label's words: nothing lit.
    const PanelLabel& label = kPanelLabels[static_cast<size_t>(PanelMeter::Credits)];
    const int top = f.painter->MeterRowY();
    const int digitsLeft = scale(label.meterRight) - 5 * f.painter->MeterDigits().GlyphWidth();
    const int words = scale(label.x) + scale(20);  // inside "Credits"
    int lit = 0;
    for (int y = top; y < top + f.painter->MeterDigits().GlyphHeight(); ++y) {
      for (int x = words; x < digitsLeft; ++x) lit += qGray(f.Surface().pixel(x, y)) > 60 ? 1 : 0;
    }
    const int labelInk = lit;
    CabinetFixture fresh(size.Width());
    SetSize(fresh, size);
    fresh.painter->PaintCabinet();  // 1000 drawn on the panel as it first stands
    lit = 0;
    for (int y = top; y < top + fresh.painter->MeterDigits().GlyphHeight(); ++y) {
      for (int x = words; x < digitsLeft; ++x)
        lit += qGray(fresh.Surface().pixel(x, y)) > 60 ? 1 : 0;
    }
    EXPECT_EQ(labelInk, lit) << "a narrowed glyph stays behind at " << size.Name();
  }
}

TEST(StatusPanelTest, MetersStayInsideTheStatusGlass) {
  for (const CabinetSize& size : CabinetSizes()) {
    CabinetFixture f(size.Width());
    SetSize(f, size);
    const ScreenScale scale(size.Width());
    const QRect glass(QPoint(scale(kStatusGlassLeft), scale(kStatusGlassTop)),
                      QPoint(scale(kStatusGlassLeft + kStatusGlassWidth) - 1,
                             scale(kStatusGlassTop + kStatusGlassHeight) - 1));
    // The gold rim around the glass.
    const QRect rim = glass.adjusted(-scale(8), -scale(8), scale(8), scale(8));
    f.painter->PaintCabinet();
    const QImage before = f.Surface().copy(rim);
    for (const MeterValues& values : {kOrdinaryValues, kLongestValues}) {
      f.painter->DrawStatusPanel();
      FillMeters(f, values);
      const QImage after = f.Surface().copy(rim);
      for (int y = 0; y < rim.height(); ++y) {
        for (int x = 0; x < rim.width(); ++x) {
          if (glass.contains(rim.topLeft() + QPoint(x, y))) continue;
          ASSERT_EQ(after.pixel(x, y), before.pixel(x, y))
              << "the " << values.what << " meters cover the rim at "
              << (rim.topLeft() + QPoint(x, y)).x() << ", " << (rim.topLeft() + QPoint(x, y)).y()
              << " at " << size.Name();
        }
      }
    }
  }
}

TEST(StatusPanelTest, LabelsShareTheCabinetsTextSize) {
  // Each label as large as the cabinet's text size, never squeezed below the others by its
  // meter's digits.
  for (const CabinetSize& size : CabinetSizes()) {
    CabinetFixture f(size.Width());
    SetSize(f, size);
    const ScreenScale scale(size.Width());
    const PanelFonts fonts = PanelFontsFor(size.Width(), f.painter->MeterDigits().GlyphWidth());
    for (size_t i = 0; i < kPanelLabels.size(); ++i) {
      EXPECT_EQ(fonts.labels[i].pixelSize(), std::max(scale(11), 7))
          << kPanelLabels[i].text << " at " << size.Name();
    }
  }
}

TEST(StatusPanelTest, SpinStartClearsTheMeterRowAndSparesTheBellPool) {
  for (const CabinetSize& size : CabinetSizes()) {
    CabinetFixture f(size.Width());
    SetSize(f, size);
    const ScreenScale scale(size.Width());
    f.painter->PaintCabinet();
    FillMeters(f);  // a win of 999 shows
    // The pool's row, its label and meter, down to the glass's bottom.
    const QRect pool(
        QPoint(scale(kBellPoolMeterRight - 100), scale(kBellPoolMeterTop - 2)),
        QPoint(scale(kPanelRight) - 1, scale(kStatusGlassTop + kStatusGlassHeight) - 1));
    const QImage poolBefore = f.Surface().copy(pool);

    f.painter->DrawStatusPanel();  // a spin starts: the panel, then only Credits and Bet
    const QRect win = f.painter->MeterDigits().DigitsRect(999, scale(kWinningsMeterRight),
                                                          f.painter->MeterRowY(), true);
    for (int y = win.top(); y <= win.bottom(); ++y) {
      for (int x = win.left(); x <= win.right(); ++x) {
        ASSERT_TRUE(IsBlack(f.Surface().pixel(x, y)))
            << "the last win shows at (" << x << ", " << y << ") at " << size.Name();
      }
    }
    EXPECT_EQ(f.Surface().copy(pool), poolBefore) << "the panel covers the pool at " << size.Name();
  }
}

TEST(StatusPanelTest, FontsGrowWithTheCabinetAndStayInTheirBoxes) {
  // Cabinets from the smallest window's to 3840 x 2160 at 100 %, 150 % and 200 %: the cabinet's
  // width in device pixels, and the meters' glyphs as the display sizes them.
  struct Density {
    double density;
    std::vector<int> widths;
  };
  const Density densities[] = {
      {1.0, {400, 560, 660, 720, 800, 1024, 1280, 1366, 1440, 1920, 2560, 2880, 3840}},
      {1.5, {600, 840, 990, 1080, 1200, 1536, 2160, 2880, 4320}},
      {2.0, {800, 1120, 1320, 1440, 1600, 2048, 2560, 2880, 3840, 5760}},
  };
  for (const Density& density : densities) {
    int previousInsert = 0;
    for (const int width : density.widths) {
      const ScreenScale scale(width);
      const int glyphWidth = scale.OwnSize(kGlyphWidth, density.density);
      const PanelFonts fonts = PanelFontsFor(width, glyphWidth);
      const std::string at =
          std::to_string(width) + " wide, glyphs " + std::to_string(glyphWidth) + " wide";
      for (size_t i = 0; i < kPanelLabels.size(); ++i) {
        const PanelLabel& label = kPanelLabels[i];
        const QFontMetrics metrics(fonts.labels[i]);
        const QString words = QString::fromLatin1(label.text).trimmed();
        const int left = LabelLeft(label, fonts.labels[i], scale, glyphWidth);
        EXPECT_LE(left + metrics.horizontalAdvance(QLatin1Char(' ') + words),
                  LabelRoomRight(label, scale, glyphWidth))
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
