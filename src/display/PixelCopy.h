#pragma once
// Copies a rectangle of one opaque picture into another, row by row, on the calling thread. Used
// for every reel frame: QPainter would hand a blit this size to its thread pool and wait for it,
// which costs more in wake-ups and thread switches than the copy itself.

#include <QImage>
#include <QRect>

class QPainter;

namespace zorvani {

// The part `from` of a picture, shown with its top-left corner at `at`.
struct PicturePiece {
  QPoint at;
  const QImage* picture = nullptr;
  QRect from;
};

// Draws `from` (a rectangle of `source`) with its top-left corner at `at` in `target`, clipped to
// both pictures; the same pixels QPainter::drawImage would leave. The rows are copied when the
// source is Format_RGB32 and the target RGB32, ARGB32 or premultiplied ARGB32, both at a device
// pixel ratio of 1; anything else is drawn through QPainter.
void CopyPixels(QImage& target, QPoint at, const QImage& source, const QRect& from);

// Draws `from` of an opaque picture with its top-left corner at `at` through `painter`. When the
// painter paints, unscaled and unrotated, on an image (a window's backing store) the rows go
// straight into it with CopyPixels; otherwise through QPainter::drawImage. Pixels outside the
// painter's clip may be written too: only for a picture that is the truth of that whole area.
void DrawOpaque(QPainter& painter, QPoint at, const QImage& source, const QRect& from);

}  // namespace zorvani
