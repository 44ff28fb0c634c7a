#pragma once
// The engine's Cabinet port as the painter with a witness: every call goes on to the painter, and
// the calls that change what the cabinet tells (meters, buttons, rows, a reel run starting or
// ending) are reported, so the accessible cabinet follows the game without polling it. It also
// knows which reels are running: their symbols are not told before they have stopped.

#include <array>
#include <functional>

#include "Cabinet.h"
#include "GameState.h"

namespace zorvani {

class ObservedCabinet : public Cabinet {
 public:
  ObservedCabinet(Cabinet& painter, std::function<void()> changed)
      : painter_(painter), changed_(std::move(changed)) {}

  // From the first reel's start of a run until every reel has settled.
  bool ReelsRunning() const { return running_ > 0; }

  void PaintCabinet() override;
  void DrawReelCell(int cell) override { painter_.DrawReelCell(cell); }
  void DrawSpinningReel(int cell, int offset) override { painter_.DrawSpinningReel(cell, offset); }
  void DrawSettleStep(int cell, int frame) override { painter_.DrawSettleStep(cell, frame); }
  void CreateSettleBuffer(int cell) override;
  void ReleaseSettleBuffer(int cell) override;
  void DrawCellBox(int cell) override { painter_.DrawCellBox(cell); }
  void DrawButton(CabinetButton button, bool lit) override;
  void DrawStatusPanel() override;
  void DrawCreditsMeter() override;
  void DrawBetMeter() override;
  void DrawBellPoolMeter() override;
  void DrawWinningsMeter(int amount) override;
  void DrawCherryRow() override;
  void DrawBellRow() override;
  void StartLineFlashing() override { painter_.StartLineFlashing(); }
  void StopLineFlashing() override { painter_.StopLineFlashing(); }

 private:
  void Changed() {
    if (changed_) changed_();
  }

  Cabinet& painter_;
  std::function<void()> changed_;
  std::array<bool, kReelCount> runningReel_{};
  int running_ = 0;
};

}  // namespace zorvani
