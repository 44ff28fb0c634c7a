#pragma once
// The clickable areas of the painted cabinet: the four buttons and the emblem. Button areas are
// the design-space hit rectangles of CabinetGeometry mapped through ScreenScale; the emblem keeps
// the pixel size of its picture.

#include "CabinetGeometry.h"
#include "ScreenScale.h"

namespace zorvani {

// The screen rectangle (both bounds inclusive) that answers a button's clicks.
AreaRect ButtonArea(CabinetButton button, const ScreenScale& scale);

// The screen rectangle of an emblem picture of the given pixel size.
AreaRect EmblemArea(const ScreenScale& scale, int emblemWidth, int emblemHeight);

}  // namespace zorvani
