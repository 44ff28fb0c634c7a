#include "FitText.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QLabel>

namespace zorvani {

void SetFittedText(QLabel& label, const QString& text) {
  // Start again from the font the label would have on its own, so that a shorter text set later
  // gets the full size back.
  label.setFont(QFont());
  QFont font = label.font();
  const double room = label.contentsRect().width() - 2.0 * label.margin();
  const double full = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
  const bool inPoints = font.pointSizeF() > 0;
  const double wanted = QFontMetricsF(font).horizontalAdvance(text);
  QString shown = text;
  if (wanted > room && room > 0) {
    // Text width grows about in step with the font size; a step down more for the rounding of
    // glyph advances at small sizes.
    double size = std::max(full * room / wanted, full * kSmallestTextShare);
    for (int attempt = 0; attempt < 8; ++attempt) {
      if (inPoints) {
        font.setPointSizeF(size);
      } else {
        font.setPixelSize(std::max(1, static_cast<int>(size)));
      }
      if (QFontMetricsF(font).horizontalAdvance(text) <= room || size <= full * kSmallestTextShare)
        break;
      size = std::max(size * 0.95, full * kSmallestTextShare);
    }
    label.setFont(font);
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) > room) {
      shown = metrics.elidedText(text, Qt::ElideRight, room);
    }
  }
  label.setText(shown);
  label.setToolTip(shown == text ? QString() : text);
}

}  // namespace zorvani
