#pragma once
// Finds, among rendered pictures, the one that stands for part of a built-in picture file at a
// given size: "the part `from` of background.jpg (800 x 600) at 1920 x 1440" is the rendered
// background when that was rendered 1920 x 1440. A request the rendered pictures do not answer
// exactly (another size, a part that does not map onto whole pixels) gets nothing, and the caller
// stretches the file as before.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "RenderedArt.h"

namespace zorvani {

// `name` is the built-in file's name ("background.jpg", "bet5but.jpg", "digits_red.bmp", ...),
// `fileSize` the size of that file's picture, `from` the part of it wanted and `size` the
// pixel size wanted.
std::optional<QImage> RenderedPicture(const RenderedArt& art, const QString& name, QSize fileSize,
                                      const QRect& from, QSize size);

}  // namespace zorvani
