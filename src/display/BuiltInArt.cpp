/*
 * Prefers an exact rendered picture; otherwise it crops the reference image and stretches the crop
 * smoothly.
 */
#include "BuiltInArt.h"

#include "RenderedPicture.h"

namespace zorvani {

QImage BuiltInPictureAt(const QString& name, const QImage& reference, const QRect& from, QSize size,
                        const RenderedArt* rendered) {
  if (rendered != nullptr) {
    if (std::optional<QImage> sharp =
            RenderedPicture(*rendered, name, reference.size(), from, size))
      return *sharp;
  }
  const QImage part = from == reference.rect() ? reference : reference.copy(from);
  if (part.size() == size) return part;
  // A zero size is raised to 1 x 1 before scaling.
  return part.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace zorvani
