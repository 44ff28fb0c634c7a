/*
 * Turns the text of an INI value into a 32-bit integer and back. ParseIniInteger strips leading
 * blanks, picks hex or decimal from the prefix and hands the digits to ParseHex or ParseDecimal.
 * Either helper rejects the whole text on any stray character or on overflow, so a caller gets
 * either a full parse or its fallback.
 */
#include "IniNumbers.h"

#include <limits>

namespace zorvani {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(std::string_view digits, int32_t& out) {
  if (digits.empty()) return false;
  uint64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return false;
    value = value * 16 + static_cast<uint64_t>(digit);
    // Checked after every digit, so the value stays at most 2^32-1 before the next multiply and
    // the uint64_t cannot overflow; leading zeros pass since they add nothing.
    if (value > std::numeric_limits<uint32_t>::max()) return false;
  }
  // The digits are the 32 bits of the number: beyond INT32_MAX they are the negative values.
  out = static_cast<int32_t>(static_cast<uint32_t>(value));
  return true;
}

bool ParseDecimal(std::string_view text, int32_t& out) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // Gathered as a magnitude so that INT32_MIN, whose magnitude is one more than INT32_MAX, fits.
  constexpr uint64_t kLimitPositive = std::numeric_limits<int32_t>::max();
  const uint64_t limit = negative ? kLimitPositive + 1 : kLimitPositive;
  uint64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    // Example: "-2147483648" reaches exactly its limit 2147483648 and is kept, while "2147483648"
    // without the sign goes one past 2147483647 and fails.
    if (magnitude > limit) return false;
  }
  const int64_t value =
      negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  out = static_cast<int32_t>(value);
  return true;
}

}  // namespace

int32_t ParseIniInteger(std::string_view text, int32_t fallback) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);

  int32_t value = 0;
  bool ok = false;
  // A bare "0x" has only two characters, so it falls to ParseDecimal, which rejects the 'x' and
  // gives the fallback.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    ok = ParseHex(text.substr(2), value);
  } else if (text.starts_with('$')) {
    ok = ParseHex(text.substr(1), value);
  } else {
    ok = ParseDecimal(text, value);
  }
  return ok ? value : fallback;
}

std::string FormatIniInteger(int32_t value) {
  return std::to_string(value);
}

}  // namespace zorvani
