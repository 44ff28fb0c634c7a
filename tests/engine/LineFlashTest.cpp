// The flash timer's ticks: one winning line blinks for 11 ticks, the cells are redrawn, and the
// next winning line (or the same one again) takes over.

#include <gtest/gtest.h>

#include "CallLog.h"
#include "FakeCabinet.h"
#include "LineFlash.h"

namespace zorvani {
namespace {

using fakes::CallLog;
using fakes::FakeCabinet;

std::vector<std::string> Tick(LineFlashState& flash, CallLog& log, FakeCabinet& cabinet) {
  log.Clear();
  FlashTick(flash, cabinet);
  return log.Lines();
}

TEST(LineFlashTest, SingleLineBlinksAndStartsAgain) {
  CallLog log;
  FakeCabinet cabinet(log);
  LineFlashState flash;
  flash.WinningLines[7] = true;
  flash.FlashLine = 8;

  const std::vector<std::string> boxes = {"DrawCellBox 6", "DrawCellBox 4", "DrawCellBox 2"};
  const std::vector<std::string> symbols = {"DrawReelCell 6", "DrawReelCell 4", "DrawReelCell 2"};
  for (int tick = 1; tick <= 10; ++tick) {
    EXPECT_EQ(Tick(flash, log, cabinet), tick % 2 == 1 ? symbols : boxes) << "tick " << tick;
  }
  // The eleventh tick redraws the window and starts line 8 over.
  std::vector<std::string> eleventh;
  for (int cell = 0; cell < 9; ++cell) eleventh.push_back("DrawReelCell " + std::to_string(cell));
  eleventh.insert(eleventh.end(), symbols.begin(), symbols.end());
  EXPECT_EQ(Tick(flash, log, cabinet), eleventh);
  EXPECT_EQ(flash.FlashLine, 8);
  EXPECT_EQ(flash.FlashTicks, 0);
  EXPECT_EQ(Tick(flash, log, cabinet), boxes);
}

TEST(LineFlashTest, NextWinningLineCountsUpAndWraps) {
  CallLog log;
  FakeCabinet cabinet(log);
  LineFlashState flash;
  flash.WinningLines[1] = flash.WinningLines[6] = true;  // lines 2 and 7
  flash.FlashLine = 2;
  std::vector<int> order;
  for (int tick = 0; tick < 44; ++tick) {
    FlashTick(flash, cabinet);
    if (flash.FlashTicks == 0) order.push_back(flash.FlashLine);
  }
  EXPECT_EQ(order, (std::vector<int>{7, 2, 7, 2}));
}

TEST(LineFlashTest, OnlyTheCountedCellsBlink) {
  CallLog log;
  FakeCabinet cabinet(log);
  LineFlashState flash;
  flash.WinningLines[1] = true;
  flash.LineCellCount[1] = 1;  // a single cherry on line 2
  flash.FlashLine = 2;
  EXPECT_EQ(Tick(flash, log, cabinet), std::vector<std::string>{"DrawReelCell 0"});
  EXPECT_EQ(Tick(flash, log, cabinet), std::vector<std::string>{"DrawCellBox 0"});
}

TEST(LineFlashTest, NoWinningLineDrawsNothing) {
  CallLog log;
  FakeCabinet cabinet(log);
  LineFlashState flash;
  for (int tick = 0; tick < 15; ++tick) FlashTick(flash, cabinet);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(flash.FlashTicks, 0);
}

}  // namespace
}  // namespace zorvani
