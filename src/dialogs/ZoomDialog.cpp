/*
 * Scales a dialog's fonts, child geometries, button icon sizes and overall size by zoom.
 */
#include "ZoomDialog.h"

#include <QAbstractButton>
#include <QWidget>
#include <utility>
#include <vector>

namespace zorvani {

void ZoomDialog(QWidget& dialog, double zoom) {
  if (zoom == 1.0) return;
  // Every font is read before any is changed: a child's font resolves against its parent's.
  const QList<QWidget*> children = dialog.findChildren<QWidget*>();
  std::vector<std::pair<QWidget*, QFont>> fonts;
  for (QWidget* child : children) {
    // Only fonts set explicitly are scaled; the rest inherit the dialog's scaled font.
    if (child->testAttribute(Qt::WA_SetFont)) fonts.emplace_back(child, child->font());
  }
  const QFont dialogFont = dialog.font();
  // Min equal to max is taken to mean the dialog has a fixed size, which is recorded before any
  // font change.
  const QSize fixed = dialog.minimumSize() == dialog.maximumSize() ? dialog.size() : QSize();
  dialog.setFont(Zoomed(dialogFont, zoom));
  for (const auto& [child, font] : fonts) child->setFont(Zoomed(font, zoom));
  for (QWidget* child : children) {
    // Child windows are skipped, because their geometry is not in the dialog's coordinates.
    if (child->isWindow()) continue;
    child->setGeometry(Zoomed(child->geometry(), zoom));
    if (auto* button = qobject_cast<QAbstractButton*>(child)) {
      button->setIconSize(Zoomed(button->iconSize(), zoom));
    }
  }
  if (fixed.isValid()) {
    dialog.setFixedSize(Zoomed(fixed, zoom));
  } else {
    dialog.resize(Zoomed(dialog.size(), zoom));
  }
}

}  // namespace zorvani
