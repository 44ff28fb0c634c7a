#pragma once
// The built-in pictures at the size they are shown. Every built-in picture that is drawn larger or
// smaller than its file goes through BuiltInPictureAt, so that this is the one place where the
// built-in artwork is made sharp at any size: rendered from its sources (by the artwork layer, on
// a worker thread) when such pictures have arrived, else stretched from its file.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "RenderedArt.h"

namespace zorvani {

// The part `from` of the built-in picture `name` (its file name among the built-in pictures, e.g.
// "background.jpg"), `reference` being that file decoded, at `size` device pixels: the rendered
// picture from `rendered` when it was rendered for exactly that, else the reference file's pixels,
// smoothly stretched.
QImage BuiltInPictureAt(const QString& name, const QImage& reference, const QRect& from, QSize size,
                        const RenderedArt* rendered = nullptr);

}  // namespace zorvani
