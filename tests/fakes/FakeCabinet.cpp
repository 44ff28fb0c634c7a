/*
 * Each Cabinet request is turned into one text line in the shared CallLog: the call's name, then
 * its integer arguments joined by single spaces. For example, DrawSpinningReel(3, 122) becomes
 * "DrawSpinningReel 3 122". Tests find these lines by prefix, so the names and argument order here
 * must match what the tests look for. Besides logging, StartLineFlashing and StopLineFlashing keep
 * a flag that tests can read.
 */
#include "FakeCabinet.h"

#include <array>

namespace zorvani::fakes {

namespace {
std::string WithArgs(const char* name, int a) {
  return std::string(name) + " " + std::to_string(a);
}
// Built on the one-argument form, so the numbers keep their argument order.
std::string WithArgs(const char* name, int a, int b) {
  return WithArgs(name, a) + " " + std::to_string(b);
}
}  // namespace

void FakeCabinet::PaintCabinet() {
  log_.Add("PaintCabinet");
}
void FakeCabinet::DrawReelCell(int cell) {
  log_.Add(WithArgs("DrawReelCell", cell));
}
void FakeCabinet::DrawSpinningReel(int cell, int offset) {
  log_.Add(WithArgs("DrawSpinningReel", cell, offset));
}
void FakeCabinet::DrawSettleStep(int cell, int frame) {
  log_.Add(WithArgs("DrawSettleStep", cell, frame));
}
void FakeCabinet::CreateSettleBuffer(int cell) {
  log_.Add(WithArgs("CreateSettleBuffer", cell));
}
void FakeCabinet::ReleaseSettleBuffer(int cell) {
  log_.Add(WithArgs("ReleaseSettleBuffer", cell));
}
void FakeCabinet::DrawCellBox(int cell) {
  log_.Add(WithArgs("DrawCellBox", cell));
}
// The same letter array serves every call, indexed by IndexOf(button); a STOP button drawn unlit
// logs "DrawButton T unlit".
void FakeCabinet::DrawButton(CabinetButton button, bool lit) {
  // By the letter the game names each button with: M, S, T (stop) and 1.
  constexpr std::array<char, kButtonCount> kLetters = {'M', 'S', 'T', '1'};
  log_.Add(std::string("DrawButton ") + kLetters[IndexOf(button)] + (lit ? " lit" : " unlit"));
}
void FakeCabinet::DrawStatusPanel() {
  log_.Add("DrawStatusPanel");
}
void FakeCabinet::DrawCreditsMeter() {
  log_.Add("DrawCreditsMeter");
}
void FakeCabinet::DrawBetMeter() {
  log_.Add("DrawBetMeter");
}
void FakeCabinet::DrawBellPoolMeter() {
  log_.Add("DrawBellPoolMeter");
}
void FakeCabinet::DrawWinningsMeter(int amount) {
  log_.Add(WithArgs("DrawWinningsMeter", amount));
}
void FakeCabinet::DrawCherryRow() {
  log_.Add("DrawCherryRow");
}
void FakeCabinet::DrawBellRow() {
  log_.Add("DrawBellRow");
}
void FakeCabinet::StartLineFlashing() {
  // The flag changes before the call is logged, so an action fired by the log already sees the new
  // state.
  flashing_ = true;
  log_.Add("StartLineFlashing");
}
void FakeCabinet::StopLineFlashing() {
  flashing_ = false;
  log_.Add("StopLineFlashing");
}

}  // namespace zorvani::fakes
