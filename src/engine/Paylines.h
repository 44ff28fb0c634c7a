#pragma once
// The eight paylines, numbered as printed beside the reel window. Each is an ordered triple of
// reel-window cells (cell n shows reel n + 1); the order matters for the cherry pays, which count only
// from a line's first cell.

#include <array>

namespace zorvani {

inline constexpr int kLineCount = 8;
inline constexpr int kCellsPerLine = 3;

using LineCells = std::array<int, kCellsPerLine>;

// Index 0 is payline 1.
inline constexpr std::array<LineCells, kLineCount> kPaylineCells = {{
    {3, 4, 5},  // 1 middle row
    {0, 1, 2},  // 2 top row
    {6, 7, 8},  // 3 bottom row
    {0, 3, 6},  // 4 left column
    {1, 4, 7},  // 5 middle column
    {2, 5, 8},  // 6 right column
    {0, 4, 8},  // 7 diagonal from the top-left corner
    {6, 4, 2},  // 8 diagonal from the bottom-left corner
}};

}  // namespace zorvani
