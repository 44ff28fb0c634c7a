#include "ControlAreas.h"

namespace zorvani {

AreaRect ButtonArea(ControlArea area, const ScreenScale& scale) {
  for (const DesignArea& candidate : kButtonAreas) {
    if (candidate.area == area) {
      const AreaRect& d = candidate.design;
      return {scale(d.left), scale(d.right), scale(d.top), scale(d.bottom)};
    }
  }
  return {0, -1, 0, -1};  // the emblem has no design rectangle; contains nothing
}

AreaRect EmblemArea(const ScreenScale& scale, int emblemWidth, int emblemHeight) {
  const int left = (scale(140) - emblemWidth) / 2;
  const int top = scale(10);
  return {left, left + emblemWidth, top, top + emblemHeight};
}

}  // namespace zorvani
