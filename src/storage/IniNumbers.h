#pragma once
// Integers in the game's INI files.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvani {

// Reads an integer the way the game always has:
//  - "0x"/"0X" followed by at least one more character: hexadecimal;
//  - "$" followed by at least one more character: hexadecimal;
//  - otherwise decimal with an optional leading '-' or '+'.
// Leading blanks are skipped; anything else (empty text, other characters, trailing junk, a
// decimal value outside the 32-bit range, hex beyond 8 significant digits) gives `fallback`.
// Hex digits describe the 32 bits of the number, as a 32-bit read of hex usually does: "0xFFFFFFFF"
// is -1 and "$80000000" is INT32_MIN.
int32_t ParseIniInteger(std::string_view text, int32_t fallback);

// Plain decimal with a leading '-' for negatives.
std::string FormatIniInteger(int32_t value);

}  // namespace zorvani
