#pragma once
// Zooms a dialog laid out at its design size (see DialogZoom.h): its fixed size, the place of
// every widget in it, the fonts set on them and the buttons' icon sizes. Nothing changes at
// zoom 1. Pictures are the dialog's to paint at the zoomed size.

#include "DialogZoom.h"

class QWidget;

namespace zorvani {

void ZoomDialog(QWidget& dialog, double zoom);

}  // namespace zorvani
