// The status panel with its labels and meters, and the two icon rows of the feature counters.

#include <QPainter>
#include <algorithm>

#include "CabinetPainter.h"

namespace zorvani {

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
  meterRowY_ = scale_(kMeterRowTop) + 3;
  winningsShown_.reset();
  QPainter painter(&surface_);
  // Down to the bottom of the meter row, whose digits keep their pixel size and reach below the
  // panel on a small cabinet: a win shown there must not leave a stripe behind.
  const int bottom = std::max(scale_(kPanelBottom), meterRowY_ + meterDigits_.GlyphHeight());
  painter.fillRect(QRect(QPoint(scale_(kPanelLeft), scale_(kPanelTop)),
                         QPoint(scale_(kPanelRight) - 1, bottom - 1)),
                   Qt::black);
  painter.setPen(Qt::white);
  painter.setBackground(Qt::black);
  painter.setBackgroundMode(Qt::OpaqueMode);
  int labelsBottom = bottom;
  for (size_t i = 0; i < kPanelLabels.size(); ++i) {
    const PanelLabel& label = kPanelLabels[i];
    const QString text = QString::fromLatin1(label.text);
    const QFontMetrics metrics(fonts_.labels[i], &surface_);
    // The label's box stops where its meter's room starts, so that drawing the panel again at a
    // spin start never covers a digit of a meter that is not redrawn then (the Bell Pool).
    const int glyph = meterDigits_.GlyphWidth();
    const int left = LabelLeft(label, fonts_.labels[i], scale_, glyph), top = scale_(label.y);
    const int width =
        std::min(metrics.horizontalAdvance(text), LabelRoomRight(label, scale_, glyph) - left);
    painter.setFont(fonts_.labels[i]);
    painter.setClipRect(QRect(left, top, width, metrics.height()));
    painter.drawText(QRect(left, top, metrics.horizontalAdvance(text), metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, text);
    labelsBottom = std::max(labelsBottom, top + metrics.height());
  }
  painter.setClipping(false);

  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setFont(fonts_.insert);
  DrawCentred(painter, QStringLiteral("Insert"), scale_(kSlotCentreX), scale_(kInsertCentreY));
  painter.setFont(fonts_.slot);
  painter.setPen(Qt::black);
  DrawCentred(painter, QStringLiteral("Coins"), scale_(kSlotCentreX), scale_(kCoinsCentreY));
  Changed(QRect(0, 0, surface_.width(), labelsBottom));
  Changed(QRect(scale_(kSlotCentreX) - scale_(60), scale_(kInsertCentreY) - scale_(30), scale_(120),
                scale_(kCoinsCentreY - kInsertCentreY) + scale_(60)));
}

void CabinetPainter::DrawMeter(int value, int rightDesign, int top, bool green) {
  const int anchor = scale_(rightDesign);
  QPainter painter(&surface_);
  meterDigits_.DrawDigits(painter, value, anchor, top, green, true);
  Changed(meterDigits_.DigitsRect(value, anchor, top, true));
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
  winningsShown_ = amount;
}

void CabinetPainter::DrawIconRow(int count, int maxIcons, int iconRow, bool rightToLeft) {
  const int icon = assets_.BonusImg.height() / 3;  // design units
  const int rowLeft = rightToLeft ? kBellRowRight - maxIcons * icon : kCherryRowLeft;
  const QRect area(QPoint(scale_(rowLeft), scale_(kIconRowTop)),
                   QPoint(scale_(rowLeft + maxIcons * icon) - 1, scale_(kIconRowTop + icon) - 1));
  QPainter painter(&surface_);
  painter.fillRect(area, Qt::black);
  for (int k = 0; k < maxIcons && k < count; ++k) {
    const int left = rightToLeft ? kBellRowRight - (k + 1) * icon : kCherryRowLeft + k * icon;
    painter.drawImage(QPoint(scale_(left), scale_(kIconRowTop)),
                      bonusIcons_[static_cast<size_t>(iconRow)]);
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
