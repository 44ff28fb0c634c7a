/*
 * Passes each drawing call on to the wrapped painter first, then reports the calls that change
 * what the cabinet tells through the change callback. Reel runs are tracked per reel, so the
 * callback fires only when the first reel starts and when the last one settles.
 */
#include "ObservedCabinet.h"

namespace zorvani {

void ObservedCabinet::PaintCabinet() {
  painter_.PaintCabinet();
  Changed();
}

void ObservedCabinet::CreateSettleBuffer(int cell) {
  painter_.CreateSettleBuffer(cell);
  // Out-of-range cells and a reel already marked running are ignored here, so `running_` always
  // equals the number of true flags.
  if (cell < 0 || cell >= kReelCount || runningReel_[static_cast<size_t>(cell)]) return;
  runningReel_[static_cast<size_t>(cell)] = true;
  // The old count is compared: only the step from 0 to 1 reports.
  if (running_++ == 0) Changed();
}

void ObservedCabinet::ReleaseSettleBuffer(int cell) {
  painter_.ReleaseSettleBuffer(cell);
  if (cell < 0 || cell >= kReelCount || !runningReel_[static_cast<size_t>(cell)]) return;
  runningReel_[static_cast<size_t>(cell)] = false;
  // Only the last settling reel, from 1 to 0, reports.
  if (--running_ == 0) Changed();
}

void ObservedCabinet::DrawButton(CabinetButton button, bool lit) {
  painter_.DrawButton(button, lit);
  Changed();
}

void ObservedCabinet::DrawStatusPanel() {
  painter_.DrawStatusPanel();
  Changed();
}

void ObservedCabinet::DrawCreditsMeter() {
  painter_.DrawCreditsMeter();
  Changed();
}

void ObservedCabinet::DrawBetMeter() {
  painter_.DrawBetMeter();
  Changed();
}

void ObservedCabinet::DrawBellPoolMeter() {
  painter_.DrawBellPoolMeter();
  Changed();
}

void ObservedCabinet::DrawWinningsMeter(int amount) {
  painter_.DrawWinningsMeter(amount);
  Changed();
}

void ObservedCabinet::DrawCherryRow() {
  painter_.DrawCherryRow();
  Changed();
}

void ObservedCabinet::DrawBellRow() {
  painter_.DrawBellRow();
  Changed();
}

}  // namespace zorvani
