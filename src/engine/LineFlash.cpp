#include "LineFlash.h"

#include "GameState.h"

namespace zorvani {

void HighlightLine(const LineFlashState& flash, int line, bool showSymbols, Cabinet& cabinet) {
  const LineCells& cells = kPaylineCells[line - 1];
  for (int i = 0; i < flash.LineCellCount[line - 1] && i < kCellsPerLine; ++i) {
    if (showSymbols) {
      cabinet.DrawReelCell(cells[i]);
    } else {
      cabinet.DrawCellBox(cells[i]);
    }
  }
}

void FlashTick(LineFlashState& flash, Cabinet& cabinet) {
  if (flash.FlashLine < 0) return;
  flash.FlashPhase = !flash.FlashPhase;
  ++flash.FlashTicks;
  if (flash.FlashTicks > kFlashTicksPerLine) {
    for (int cell = 0; cell < kReelCount; ++cell) cabinet.DrawReelCell(cell);
    // Next winning line counting up from the current one, 8 wrapping to 1; with a single
    // winning line this comes back to the same line.
    int line = flash.FlashLine;
    for (int i = 0; i < kLineCount; ++i) {
      line = line % kLineCount + 1;
      if (flash.WinningLines[line - 1]) break;
    }
    flash.FlashLine = line;
    flash.FlashTicks = 0;
  }
  HighlightLine(flash, flash.FlashLine, flash.FlashPhase, cabinet);
}

}  // namespace zorvani
