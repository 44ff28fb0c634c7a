#pragma once
// The sixteen reel symbols. Symbol k is drawn from cell k of the 4 x 4 symbol sheet
// (column k mod 4, row k div 4), so the numbering is fixed.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvani {

enum class SymbolId : uint8_t {
  Seven = 0,
  TripleBar = 1,
  DoubleBar = 2,
  SingleBar = 3,
  Watermelon = 4,
  Bell = 5,
  Orange = 6,
  Grapes = 7,
  Lemon = 8,
  Cherry = 9,
  TripleSeven = 10,
  BonusCherry = 11,
  Blank = 12,
  BonusTripleBar = 13,
  BonusDoubleBar = 14,
  BonusSingleBar = 15,
};

inline constexpr int kSymbolCount = 16;

inline constexpr std::array<std::string_view, kSymbolCount> kSymbolNames = {
    "Seven",  "TripleBar",      "DoubleBar",      "SingleBar",     "Watermelon",  "Bell",
    "Orange", "Grapes",         "Lemon",          "Cherry",        "TripleSeven", "BonusCherry",
    "Blank",  "BonusTripleBar", "BonusDoubleBar", "BonusSingleBar"};

constexpr std::string_view SymbolName(SymbolId symbol) {
  return kSymbolNames[static_cast<int>(symbol)];
}

// Fruit for the all-fruit screen pay; Bell and Lemon do not count.
inline constexpr uint32_t kFruitMask =
    (1u << static_cast<int>(SymbolId::Watermelon)) | (1u << static_cast<int>(SymbolId::Orange)) |
    (1u << static_cast<int>(SymbolId::Grapes)) | (1u << static_cast<int>(SymbolId::Cherry));

constexpr bool IsFruit(SymbolId symbol) {
  return ((kFruitMask >> static_cast<int>(symbol)) & 1u) != 0;
}

// Strip texts use one hexadecimal digit per symbol: "0".."9" and "A".."F".
constexpr std::optional<SymbolId> SymbolFromStripChar(char c) {
  if (c >= '0' && c <= '9') return static_cast<SymbolId>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<SymbolId>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace zorvani
