// The status panel with its labels and meters, and the two icon rows of the feature counters.

#include <QPainter>

#include "CabinetPainter.h"

namespace zorvani {

PanelFonts PanelFontsFor(int screenWidth) {
  struct Step {
    int below;  // applies to widths below this
    bool bold;
    int panelPt, slotPt;
  };
  constexpr Step kSteps[] = {{851, false, 8, 10}, {1151, false, 10, 12}, {1301, true, 12, 14}};
  Step chosen{0, true, 14, 18};
  for (const Step& step : kSteps) {
    if (screenWidth < step.below) {
      chosen = step;
      break;
    }
  }
  PanelFonts fonts;
  fonts.panel = QFont(QString::fromLatin1(kPanelFontFamily), chosen.panelPt,
                      chosen.bold ? QFont::Bold : QFont::Normal);
  fonts.slot = QFont(QString::fromLatin1(kPanelFontFamily), chosen.slotPt,
                     chosen.bold ? QFont::Bold : QFont::Normal);
  return fonts;
}

namespace {

// Draws `text` centred on (cx, cy) with a transparent background.
void DrawCentred(QPainter& painter, const QString& text, int cx, int cy) {
  const QFontMetrics metrics(painter.font(), painter.device());
  const int width = metrics.horizontalAdvance(text);
  const int height = metrics.height();
  painter.drawText(QRect(cx - width / 2, cy - height / 2, width, height),
                   Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

void CabinetPainter::DrawStatusPanel() {
  QPainter painter(&surface_);
  painter.fillRect(QRect(QPoint(scale_(kPanelLeft), scale_(kPanelTop)),
                         QPoint(scale_(kPanelRight) - 1, scale_(kPanelBottom) - 1)),
                   Qt::black);
  painter.setFont(fonts_.panel);
  painter.setPen(Qt::white);
  painter.setBackground(Qt::black);
  painter.setBackgroundMode(Qt::OpaqueMode);
  const QFontMetrics metrics(fonts_.panel, &surface_);
  for (const PanelLabel& label : kPanelLabels) {
    const QString text = QString::fromLatin1(label.text);
    painter.drawText(
        QRect(scale_(label.x), scale_(label.y), metrics.horizontalAdvance(text), metrics.height()),
        Qt::AlignLeft | Qt::AlignTop, text);
  }
  meterRowY_ = scale_(kMeterRowTop) + 3;

  painter.setBackgroundMode(Qt::TransparentMode);
  DrawCentred(painter, QStringLiteral("Insert"), scale_(kSlotCentreX), scale_(kInsertCentreY));
  painter.setFont(fonts_.slot);
  painter.setPen(Qt::black);
  DrawCentred(painter, QStringLiteral("Coins"), scale_(kSlotCentreX), scale_(kCoinsCentreY));
  // The labels reach below the panel fill; the slot texts sit far away. Report both areas.
  Changed(QRect(0, 0, surface_.width(), scale_(kBellPoolMeterTop) + 2 * metrics.height()));
  Changed(QRect(scale_(kSlotCentreX) - scale_(60), scale_(kInsertCentreY) - scale_(30), scale_(120),
                scale_(kCoinsCentreY - kInsertCentreY) + scale_(60)));
}

void CabinetPainter::DrawMeter(int value, int rightDesign, int top, bool green) {
  const int anchor = scale_(rightDesign);
  QPainter painter(&surface_);
  digits_.DrawDigits(painter, value, anchor, top, green, true);
  Changed(DigitDisplay::DigitsRect(value, anchor, top, true));
}

void CabinetPainter::DrawCreditsMeter() {
  DrawMeter(state_.Credits, kCreditsMeterRight, meterRowY_, true);
}
void CabinetPainter::DrawBetMeter() {
  DrawMeter(state_.Bet, kBetMeterRight, meterRowY_, true);
}
void CabinetPainter::DrawBellPoolMeter() {
  DrawMeter(state_.BonusPool, kBellPoolMeterRight, scale_(kBellPoolMeterTop), true);
}
void CabinetPainter::DrawWinningsMeter(int amount) {
  DrawMeter(amount, kWinningsMeterRight, meterRowY_, false);
}

void CabinetPainter::DrawIconRow(int count, int maxIcons, int iconRow, bool rightToLeft) {
  const int icon = assets_.BonusImg.height() / 3;  // design units
  const int rowLeft = rightToLeft ? kBellRowRight - maxIcons * icon : kCherryRowLeft;
  const QRect area(QPoint(scale_(rowLeft), scale_(kIconRowTop)),
                   QPoint(scale_(rowLeft + maxIcons * icon) - 1, scale_(kIconRowTop + icon) - 1));
  QPainter painter(&surface_);
  painter.fillRect(area, Qt::black);
  const QRect source(0, iconRow * icon, assets_.BonusImg.width(), icon);
  for (int k = 0; k < maxIcons && k < count; ++k) {
    const int left = rightToLeft ? kBellRowRight - (k + 1) * icon : kCherryRowLeft + k * icon;
    const QRect place(QPoint(scale_(left), scale_(kIconRowTop)),
                      QPoint(scale_(left + icon) - 1, scale_(kIconRowTop + icon) - 1));
    painter.drawImage(place, assets_.BonusImg, source);
  }
  Changed(area);
}

void CabinetPainter::DrawCherryRow() {
  if (state_.FreeRollMode) return;
  DrawIconRow(state_.Cherries, kMaxCherryIcons, 1, false);
}

void CabinetPainter::DrawBellRow() {
  DrawIconRow(state_.Bells, kMaxBellIcons, 2, true);
}

}  // namespace zorvani
