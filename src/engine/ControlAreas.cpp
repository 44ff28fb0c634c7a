/*
 * Scales each button's design hit rectangle to the screen, and centres an emblem of its own pixel
 * size in the scaled emblem area.
 */
#include "ControlAreas.h"

namespace zorvani {

AreaRect ButtonArea(CabinetButton button, const ScreenScale& scale) {
  const AreaRect& d = GeometryOf(button).hit;
  return {scale(d.left), scale(d.right), scale(d.top), scale(d.bottom)};
}

AreaRect EmblemArea(const ScreenScale& scale, int emblemWidth, int emblemHeight) {
  const int left = (scale(kEmblemAreaWidth) - emblemWidth) / 2;
  const int top = scale(kEmblemTop);
  return {left, left + emblemWidth, top, top + emblemHeight};
}

}  // namespace zorvani
