#pragma once
// The five reel strips and which strip each reel carries. A strip is 30 symbols, position 1 first.

#include <array>
#include <string_view>

#include "GameState.h"
#include "Symbols.h"

namespace zorvani {

inline constexpr std::string_view kBaseStripA = "972460573491672549357614905746";
inline constexpr std::string_view kBaseStripB = "937614927605496275164267524796";
inline constexpr std::string_view kBaseStripC = "471695026497346751972605467395";
inline constexpr std::string_view kCherryRollsStrip = "BAB8BB8BB8BA8BB8BB8BA8BB8BB8BA";
inline constexpr std::string_view kBarRollsStrip = "CFCECFCDCACFCECFCECFCDCACFCDCE";

// Which strips the reels of one reel run carry.
enum class StripSet { Base, CherryRolls, BarRolls };

using Strip = std::array<SymbolId, kStripLength>;
// Row k is the strip of reel k + 1 for the current reel run.
using ActiveStrips = std::array<Strip, kReelCount>;

constexpr Strip DecodeStrip(std::string_view text) {
  Strip strip{};
  for (int i = 0; i < kStripLength; ++i) strip[i] = *SymbolFromStripChar(text[i]);
  return strip;
}

// Base game: reels 1, 5, 9 carry strip A; reels 2, 6, 7 strip B; reels 3, 4, 8 strip C.
inline constexpr std::array<std::string_view, kReelCount> kBaseStripOfReel = {
    kBaseStripA, kBaseStripB, kBaseStripC, kBaseStripC, kBaseStripA,
    kBaseStripB, kBaseStripB, kBaseStripC, kBaseStripA};

constexpr ActiveStrips BuildActiveStrips(StripSet set) {
  ActiveStrips strips{};
  for (int reel = 0; reel < kReelCount; ++reel) {
    switch (set) {
      case StripSet::Base:
        strips[reel] = DecodeStrip(kBaseStripOfReel[reel]);
        break;
      case StripSet::CherryRolls:
        strips[reel] = DecodeStrip(kCherryRollsStrip);
        break;
      case StripSet::BarRolls:
        strips[reel] = DecodeStrip(kBarRollsStrip);
        break;
    }
  }
  return strips;
}

// The three strip sets decoded once, at compile time; a reel run only points at one of them.
inline constexpr std::array<ActiveStrips, 3> kDecodedStripSets = {
    BuildActiveStrips(StripSet::Base), BuildActiveStrips(StripSet::CherryRolls),
    BuildActiveStrips(StripSet::BarRolls)};

constexpr const ActiveStrips& StripsOf(StripSet set) {
  return kDecodedStripSets[static_cast<size_t>(set)];
}

constexpr int CountSymbol(std::string_view strip, SymbolId symbol) {
  int count = 0;
  for (char c : strip) count += SymbolFromStripChar(c) == symbol ? 1 : 0;
  return count;
}

// The symbol a reel shows: its strip entry at its ReelStop position (1..30).
constexpr SymbolId ShownSymbol(const ActiveStrips& strips, const GameState& state, int reelIndex) {
  return strips[reelIndex][state.ReelStop[reelIndex] - 1];
}

// Every strip is exactly 30 valid symbol characters.
static_assert(kBaseStripA.size() == kStripLength && kBaseStripB.size() == kStripLength &&
              kBaseStripC.size() == kStripLength && kCherryRollsStrip.size() == kStripLength &&
              kBarRollsStrip.size() == kStripLength);

}  // namespace zorvani
