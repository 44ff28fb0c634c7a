/*
 * Chooses the cabinet's fonts and places the panel labels: each label's room ends where its
 * meter's digits may begin, the label slides left within that room down to its limit, and its font
 * shrinks until its text fits there.
 */
#include "PanelFonts.h"

#include <QFontMetrics>
#include <algorithm>

#include "DigitDisplay.h"

namespace zorvani {
namespace {

// The cabinet's text sizes in design pixels: the labels and "Insert", and "Coins".
constexpr int kPanelTextDesignPx = 11;
constexpr int kSlotTextDesignPx = 13;
constexpr int kSmallestPx = 7;
constexpr int kBoldFromWidth = 1151;

QFont PanelFont(int pixelSize, bool bold) {
  QFont font(QString::fromLatin1(kPanelFontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(pixelSize, 1));
  font.setBold(bold);
  return font;
}

}  // namespace

int LabelRoomRight(const PanelLabel& label, ScreenScale scale, int glyphWidth) {
  // Room for roomDigits plus the glyph DigitDisplay clears, capped at mostDigits: meter right 700,
  // glyphs 16 wide, 5 room digits and 8 most gives 604.
  return scale(label.meterRight) - glyphWidth * std::min(label.roomDigits + 1, label.mostDigits);
}

namespace {
// The label's words and colon: its trailing blank may be cut by the meter's black.
QString LabelInk(const PanelLabel& label) {
  // Only the inked part is measured, with one leading blank kept.
  return QString::fromLatin1(label.text).trimmed().prepend(QLatin1Char(' '));
}
}  // namespace

int LabelLeft(const PanelLabel& label, const QFont& font, ScreenScale scale, int glyphWidth) {
  const int ink = QFontMetrics(font).horizontalAdvance(LabelInk(label));
  // Ends at the room's edge if its place would overrun it, but never left of the limit; text that
  // still overruns is cut by LabelBox.
  const int left = std::min(scale(label.x), LabelRoomRight(label, scale, glyphWidth) - ink);
  return std::max(left, scale(label.leftLimit));
}

QRect LabelBox(const PanelLabel& label, const QFont& font, ScreenScale scale, int glyphWidth) {
  const QFontMetrics metrics(font);
  const int left = LabelLeft(label, font, scale, glyphWidth);
  const int width = std::min(metrics.horizontalAdvance(QString::fromLatin1(label.text)),
                             LabelRoomRight(label, scale, glyphWidth) - left);
  // A room ending left of the label gives an empty box, not a negative width.
  return {left, scale(label.y), std::max(width, 0), metrics.height()};
}

PanelFonts PanelFontsFor(int cabinetWidth, int glyphWidth) {
  const ScreenScale scale(cabinetWidth);
  const bool bold = cabinetWidth >= kBoldFromWidth;
  const int panelPx = std::max(scale(kPanelTextDesignPx), kSmallestPx);
  PanelFonts fonts;
  for (size_t i = 0; i < kPanelLabels.size(); ++i) {
    const PanelLabel& label = kPanelLabels[i];
    const QString ink = LabelInk(label);
    const int room = LabelRoomRight(label, scale, glyphWidth) - scale(label.leftLimit);
    int px = panelPx;
    // One pixel smaller at a time, measured from the left limit; at kSmallestPx the text may still
    // overrun and is clipped.
    while (px > kSmallestPx && QFontMetrics(PanelFont(px, bold)).horizontalAdvance(ink) > room)
      --px;
    fonts.labels[i] = PanelFont(px, bold);
  }
  // "Insert" and "Coins" have no room to fit, so they keep the cabinet's size.
  fonts.insert = PanelFont(panelPx, bold);
  fonts.slot = PanelFont(std::max(scale(kSlotTextDesignPx), kSmallestPx), bold);
  return fonts;
}

}  // namespace zorvani
