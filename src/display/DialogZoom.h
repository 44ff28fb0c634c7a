#pragma once
// The dialogs are laid out for the 800-wide cabinet. Opened over a larger cabinet they grow with
// it by one zoom factor: their fixed size, every child's place, fonts and pictures. The zoom
// follows the cabinet between 1 (never smaller than designed) and 3, and is then made small
// enough for the dialog, with a window frame, to fit the screen's available area: on a screen
// too small for the design, below 1. Widgets are zoomed by ZoomDialog.h.

#include <QFont>
#include <QRect>
#include <QSize>

namespace zorvani {

inline constexpr double kMinDialogZoom = 1.0;
inline constexpr double kMaxDialogZoom = 3.0;
// However small the screen, no smaller than this: the type would be too small to read.
inline constexpr double kSmallestDialogZoom = 0.5;

// The zoom for a dialog of `designSize` over a cabinet `cabinetWidth` logical pixels wide, on a
// screen whose available area is `available`.
double DialogZoomFor(double cabinetWidth, QSize designSize, QSize available);

// A design length zoomed, rounded to a whole pixel.
int Zoomed(int designValue, double zoom);
// A design rectangle zoomed by its edges, so that neighbours stay neighbours and a child that
// ends on its parent's edge still does.
QRect Zoomed(const QRect& design, double zoom);
QSize Zoomed(QSize design, double zoom);
// The size a resizable window wanting `wanted` opens at on a screen whose available area is
// `available`: no larger than the area leaves room for, with a window frame.
QSize OpeningSizeWithin(QSize wanted, QSize available);
// A font at `zoom` times its size, in pixels or points as it was given.
QFont Zoomed(const QFont& font, double zoom);

}  // namespace zorvani
