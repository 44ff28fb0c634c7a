#pragma once
// The rules a dialog zoomed with the cabinet keeps, checked against the same dialog at its design
// size: its size is the zoomed design size, every child is at its zoomed place and no further
// outside the dialog than designed, each text fits its widget, and icons are painted at the size
// they are shown.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "DialogZoom.h"

namespace zorvani::testing {

// A button's text as shown, without its mnemonic marks.
inline QString Shown(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The room a widget's text needs beside its icon or indicator, and the widest it may be.
inline void ExpectTextFits(const QWidget& widget, const std::string& where) {
  const QFontMetrics metrics(widget.font());
  const QRect room = widget.contentsRect();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty()) return;
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << where << " label " << label->objectName().toStdString();
      return;
    }
    const int margin = 2 * label->margin();
    if (label->textFormat() != Qt::RichText && label->text().contains(QLatin1Char('\n'))) {
      // Lines of their own: each must fit, and all of them together.
      const QRect needed = metrics.boundingRect(QRect(0, 0, room.width() - margin, 100000),
                                                static_cast<int>(label->alignment()), label->text());
      EXPECT_LE(needed.width(), room.width() - margin)
          << where << " label " << label->objectName().toStdString();
      EXPECT_LE(needed.height(), room.height() - margin)
          << where << " label " << label->objectName().toStdString();
      return;
    }
    EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width() - margin)
        << where << " label " << label->objectName().toStdString() << " \""
        << label->text().toStdString() << "\"";
    EXPECT_LE(metrics.height(), room.height() - margin)
        << where << " label " << label->objectName().toStdString();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    int needed = metrics.horizontalAdvance(Shown(button->text()));
    if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
    if (qobject_cast<const QRadioButton*>(button) != nullptr) {
      needed += button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    }
    EXPECT_LE(needed, room.width()) << where << " button " << button->objectName().toStdString();
    EXPECT_LE(std::max(metrics.height(), button->icon().isNull() ? 0 : button->iconSize().height()),
              room.height())
        << where << " button " << button->objectName().toStdString();
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    EXPECT_LE(metrics.height(), room.height())
        << where << " edit " << edit->objectName().toStdString();
  }
}

// How far a widget reaches past the dialog's client area, in pixels on any side.
inline int Overhang(const QWidget& dialog, const QWidget& child) {
  const QRect place(child.mapTo(&dialog, QPoint(0, 0)), child.size());
  const QRect inside = dialog.rect();
  return std::max({inside.left() - place.left(), inside.top() - place.top(),
                   place.right() - inside.right(), place.bottom() - inside.bottom(), 0});
}

// The zoomed dialog `zoomed` against the same dialog at its design size, `design`.
// `tolerance`: how many pixels a child's edges may be off its zoomed place, for a dialog that
// sizes some labels to their text (0: exactly its place).
inline void ExpectZoomedLayout(const QWidget& design, const QWidget& zoomed, double zoom,
                               const std::string& where, int tolerance = 0) {
  EXPECT_EQ(zoomed.size(), Zoomed(design.size(), zoom)) << where;
  EXPECT_EQ(zoomed.minimumSize(), zoomed.maximumSize()) << where << ": not of a fixed size";
  std::map<QString, const QWidget*> designed;
  for (const QWidget* child : design.findChildren<QWidget*>())
    designed[child->objectName()] = child;
  for (const QWidget* child : zoomed.findChildren<QWidget*>()) {
    if (child->isWindow()) continue;
    const std::string name = where + " " + child->objectName().toStdString();
    ExpectTextFits(*child, where);
    const auto at = designed.find(child->objectName());
    if (child->objectName().isEmpty() || at == designed.end()) continue;
    // Nothing lies further outside than the design has it (the slot dialog's sunken frame
    // reaches one pixel past its right edge), zoomed.
    EXPECT_LE(Overhang(zoomed, *child), std::ceil(Overhang(design, *at->second) * zoom)) << name;
    const QRect place = child->geometry(), planned = Zoomed(at->second->geometry(), zoom);
    if (tolerance == 0) {
      EXPECT_EQ(place, planned) << name;
    } else {
      for (const auto& [is, was] :
           {std::pair{place.left(), planned.left()}, std::pair{place.top(), planned.top()},
            std::pair{place.right(), planned.right()},
            std::pair{place.bottom(), planned.bottom()}}) {
        EXPECT_LE(std::abs(is - was), tolerance) << name;
      }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(child);
        button != nullptr && !button->icon().isNull()) {
      // The icon is painted at the size it is shown, not enlarged from the design's.
      const QSize iconSize = button->iconSize();
      EXPECT_EQ(button->icon().actualSize(iconSize), iconSize) << name;
      EXPECT_TRUE(button->icon().availableSizes().contains(iconSize)) << name;
    }
  }
}

}  // namespace zorvani::testing
