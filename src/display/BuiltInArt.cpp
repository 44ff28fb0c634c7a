#include "BuiltInArt.h"

namespace zorvani {

QImage BuiltInPictureAt(const QString& name, const QImage& reference, const QRect& from,
                        QSize size) {
  (void)name;  // one rule for every picture while they are stretched from their files
  const QImage part = from == reference.rect() ? reference : reference.copy(from);
  if (part.size() == size) return part;
  return part.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace zorvani
