#pragma once
// Ports that do nothing, and a clock that jumps straight to each deadline: the engine run headless,
// for benchmarks and simulations, without a window or a sound device.

#include "Cabinet.h"
#include "EventPump.h"
#include "Messages.h"
#include "Sounds.h"

namespace zorvani::headless {

struct NullCabinet : Cabinet {
  void PaintCabinet() override {}
  void DrawReelCell(int) override {}
  void DrawSpinningReel(int, int) override {}
  void DrawSettleStep(int, int) override {}
  void CreateSettleBuffer(int) override {}
  void ReleaseSettleBuffer(int) override {}
  void DrawCellBox(int) override {}
  void DrawButton(CabinetButton, bool) override {}
  void DrawStatusPanel() override {}
  void DrawCreditsMeter() override {}
  void DrawBetMeter() override {}
  void DrawBellPoolMeter() override {}
  void DrawWinningsMeter(int) override {}
  void DrawCherryRow() override {}
  void DrawBellRow() override {}
  void StartLineFlashing() override {}
  void StopLineFlashing() override {}
};

struct NullSounds : Sounds {
  void PlayReelStopSound() override {}
  void PlayCountSound() override {}
  void PlayCoinSound() override {}
  void PlayStartSound() override {}
  void PlayWinSound(bool) override {}
  void StartFirstTrack() override {}
  void StartPendingTrack() override {}
};

struct JumpingClock : EventPump {
  uint32_t now = 0;
  uint32_t TickCount() override { return now; }
  void ProcessEvents(uint32_t deadline) override {
    if (!TickReached(now, deadline)) now = deadline;
  }
};

struct NullMessages : Messages {
  void ShowInformation(std::string_view) override {}
};

}  // namespace zorvani::headless
