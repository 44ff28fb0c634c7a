// The status panel with its labels and meters, and the two icon rows of the feature counters.

#include <QPainter>
#include <algorithm>
#include <string>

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
  // The digits sit 3 pixels below the panel's top, less on a cabinet too small for that.
  meterRowY_ = scale_(kMeterRowTop) + scale_.OwnSize(3, 1.0);
  winningsShown_.reset();
  QPainter painter(&surface_);
  // Down to the bottom of the meter row, whose digits reach below the panel: a win shown there
  // must not leave a stripe behind.
  const int bottom = std::max(scale_(kPanelBottom), meterRowY_ + meterDigits_.GlyphHeight());
  painter.fillRect(QRect(QPoint(scale_(kPanelLeft), scale_(kPanelTop)),
                         QPoint(scale_(kPanelRight) - 1, bottom - 1)),
                   Qt::black);
  painter.setPen(Qt::white);
  painter.setBackground(Qt::black);
  painter.setBackgroundMode(Qt::OpaqueMode);
  int labelsBottom = bottom;
  for (size_t i = 0; i < kPanelLabels.size(); ++i) {
    // The label's box stops where its meter's room starts, so that drawing the panel again at a
    // spin start never covers a digit of a meter that is not redrawn then (the Bell Pool).
    const QRect& box = labelBoxes_[i];
    const QFontMetrics metrics(fonts_.labels[i], &surface_);
    painter.setFont(fonts_.labels[i]);
    painter.setClipRect(box);
    painter.drawText(
        QRect(box.topLeft(),
              QSize(metrics.horizontalAdvance(QString::fromLatin1(kPanelLabels[i].text)),
                    box.height())),
        Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(kPanelLabels[i].text));
    labelsBottom = std::max(labelsBottom, box.bottom() + 1);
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

void CabinetPainter::DrawMeter(int value, PanelMeter meter, int top, bool green) {
  const size_t index = static_cast<size_t>(meter);
  const int right = scale_(kPanelLabels[index].meterRight);
  // The meter's room: from its label's box to its right edge. Its black never reaches into the
  // label, and a number too long for the room is drawn with narrower glyphs.
  const QRect room(QPoint(labelBoxes_[index].right() + 1, top),
                   QPoint(right - 1, top + meterDigits_.GlyphHeight() - 1));
  const int digits = static_cast<int>(std::to_string(std::max(value, 0)).size());
  QPainter painter(&surface_);
  painter.setClipRect(room);
  if (digits * meterDigits_.GlyphWidth() <= room.width()) {
    // A narrowed number before it may reach further left than one glyph's clearing.
    QRect changed = meterDigits_.DigitsRect(value, right, top, true) & room;
    if (narrowShown_[index]) {
      painter.fillRect(room, Qt::black);
      changed = room;
    }
    narrowShown_[index] = false;
    meterDigits_.DrawDigits(painter, value, right, top, green, true);
    Changed(changed);
    return;
  }
  const int glyphWidth = std::max(1, room.width() / digits);
  auto narrow = narrowDigits_.find(glyphWidth);
  if (narrow == narrowDigits_.end())
    narrow = narrowDigits_.emplace(glyphWidth, meterDigits_.Resized(glyphWidth)).first;
  painter.fillRect(room, Qt::black);
  const DigitDisplay& narrowDigits = narrow->second;
  narrowDigits.DrawDigits(painter, value, right,
                          top + (meterDigits_.GlyphHeight() - narrowDigits.GlyphHeight()) / 2,
                          green, true);
  narrowShown_[index] = true;
  Changed(room);
}

void CabinetPainter::DrawCreditsMeter() {
  DrawMeter(state_.Credits, PanelMeter::Credits, meterRowY_, true);
}
void CabinetPainter::DrawBetMeter() {
  DrawMeter(state_.Bet, PanelMeter::Bet, meterRowY_, true);
}
void CabinetPainter::DrawBellPoolMeter() {
  DrawMeter(state_.BonusPool, PanelMeter::BellPool, BellPoolMeterTop(), true);
}
void CabinetPainter::DrawWinningsMeter(int amount) {
  DrawMeter(amount, PanelMeter::Winnings, meterRowY_, false);
  winningsShown_ = amount;
}

int CabinetPainter::BellPoolMeterTop() const {
  // Its digits end inside the status glass, whatever the rounding of their height.
  return std::min(scale_(kBellPoolMeterTop),
                  scale_(kStatusGlassTop + kStatusGlassHeight) - meterDigits_.GlyphHeight());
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
