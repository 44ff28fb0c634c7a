#pragma once
// What the game asks of the cabinet's display. Every call draws at once from the game state the
// display reads; nothing is queued. Cells are reel-window cells 0..8 (cell n shows reel n + 1).

#include "CabinetGeometry.h"

namespace zorvani {

class Cabinet {
 public:
  virtual ~Cabinet() = default;

  // Rebuilds the whole cabinet from the game state.
  virtual void PaintCabinet() = 0;

  // The stopped symbol of the cell's reel.
  virtual void DrawReelCell(int cell) = 0;
  // The cell as a window onto the blur strip, `offset` pixels down it (0 <= offset < height).
  virtual void DrawSpinningReel(int cell, int offset) = 0;
  // Frame 1..8 of the bounce of a reel that has just stopped, using the reel's settle buffer.
  virtual void DrawSettleStep(int cell, int frame) = 0;
  // The snapshot a reel's settle frames work on, alive for one reel run.
  virtual void CreateSettleBuffer(int cell) = 0;
  virtual void ReleaseSettleBuffer(int cell) = 0;
  // The cell as a plain box (white, black in free re-spins): the dark phase of a flashing line.
  virtual void DrawCellBox(int cell) = 0;

  virtual void DrawButton(CabinetButton button, bool lit) = 0;
  virtual void DrawStatusPanel() = 0;
  virtual void DrawCreditsMeter() = 0;
  virtual void DrawBetMeter() = 0;
  virtual void DrawBellPoolMeter() = 0;
  virtual void DrawWinningsMeter(int amount) = 0;
  virtual void DrawCherryRow() = 0;
  virtual void DrawBellRow() = 0;

  // The 300 ms timer that flashes the winning lines (LineFlash::FlashTick on every tick).
  virtual void StartLineFlashing() = 0;
  virtual void StopLineFlashing() = 0;
};

}  // namespace zorvani
