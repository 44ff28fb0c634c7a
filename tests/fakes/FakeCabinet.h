/*
 * Stands in for the cabinet display, turning every drawing call into a line in the CallLog it
 * shares with the other fakes. It holds the log by reference, so the log must outlive it;
 * EngineHarness declares log before cabinet for this reason.
 */
#pragma once
// Records every drawing request as a line of text.

#include "Cabinet.h"
#include "CallLog.h"

namespace zorvani::fakes {

class FakeCabinet : public Cabinet {
 public:
  explicit FakeCabinet(CallLog& log) : log_(log) {}

  void PaintCabinet() override;
  void DrawReelCell(int cell) override;
  void DrawSpinningReel(int cell, int offset) override;
  void DrawSettleStep(int cell, int frame) override;
  void CreateSettleBuffer(int cell) override;
  void ReleaseSettleBuffer(int cell) override;
  void DrawCellBox(int cell) override;
  void DrawButton(CabinetButton button, bool lit) override;
  void DrawStatusPanel() override;
  void DrawCreditsMeter() override;
  void DrawBetMeter() override;
  void DrawBellPoolMeter() override;
  void DrawWinningsMeter(int amount) override;
  void DrawCherryRow() override;
  void DrawBellRow() override;
  void StartLineFlashing() override;
  void StopLineFlashing() override;

  // True from StartLineFlashing until the next StopLineFlashing, and false before either is
  // called.
  bool Flashing() const { return flashing_; }

 private:
  CallLog& log_;
  bool flashing_ = false;
};

}  // namespace zorvani::fakes
