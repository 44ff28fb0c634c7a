#pragma once
// The pictures of the borrow window's buttons: four casino chips, one per amount, and the OK
// button's check mark. A chip is drawn on teal, and teal is what the button shows as transparent.

#include <QIcon>
#include <QImage>
#include <QRgb>

namespace zorvani {

inline constexpr int kChipWidth = 66;
inline constexpr int kChipHeight = 42;
inline constexpr QRgb kChipTeal = 0xff008080;

// The chip of a button's Tag (0: blue $1,000, 1: red $100, 2: green $10, 3: black $1) on teal,
// kChipWidth x kChipHeight.
QImage ChipPicture(int tag);
// The same chip as a button shows it: transparent where the picture is teal; painted at `size`
// (a zoomed window's, in device pixels) so that it stays sharp.
QImage ChipOnTransparent(int tag, QSize size = QSize(kChipWidth, kChipHeight));

// A green check mark for the OK button, `size` pixels square (designed at 24), drawn with
// `density` device pixels to each of them.
QIcon CheckMarkIcon(int size = 24, qreal density = 1.0);

}  // namespace zorvani
