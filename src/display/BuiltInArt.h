#pragma once
// The built-in pictures at the size they are shown. Every built-in picture that is drawn larger or
// smaller than its file goes through BuiltInPictureAt, so that this is the one place where the
// built-in artwork can be made sharp at any size (rendered from its sources instead of stretched).

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace zorvani {

// The part `from` of the built-in picture `name` (its file name among the built-in pictures, e.g.
// "background.jpg"), `reference` being that file decoded, at `size` device pixels. For now the
// reference file's pixels, smoothly stretched.
QImage BuiltInPictureAt(const QString& name, const QImage& reference, const QRect& from,
                        QSize size);

}  // namespace zorvani
