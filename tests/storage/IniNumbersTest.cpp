/*
 * Checks ParseIniInteger and FormatIniInteger on 32-bit integers. The parser reads optionally
 * signed decimal after leading blanks, and hex after "0x", "0X" or "$" taken as a 32-bit pattern.
 * Any other text gives the caller's fallback. Formatting writes plain decimal that parses back to
 * the same value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "IniNumbers.h"

namespace zorvani {
namespace {

// Differs from every real result in the table, so any input the parser rejects shows up as exactly
// this number.
constexpr int32_t kFallback = -777;

struct ParseCase {
  const char* text;
  int32_t expected;
};

TEST(ParseIniIntegerTest, ReadsDecimalAndHexAndFallsBackOnAnythingElse) {
  // A sign never combines with a hex prefix ("-0x10", "$-1"), and nothing may trail the digits,
  // not even a blank. Hex keeps the bit pattern, so 0x80000000 is the int32 minimum rather than
  // out of range.
  const ParseCase cases[] = {
      // Decimal.
      {"0", 0},
      {"12", 12},
      {"-12", -12},
      {"+7", 7},
      {"007", 7},
      {" 12", 12},  // leading blanks are skipped
      {"\t12", 12},
      {"2147483647", std::numeric_limits<int32_t>::max()},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", kFallback},
      {"-2147483649", kFallback},
      {"99999999999999999999", kFallback},
      // Hex after "0x"/"0X": the digits are the 32 bits of the number.
      {"0x1F", 31},
      {"0X1f", 31},
      {"0x0", 0},
      {"0x7FFFFFFF", std::numeric_limits<int32_t>::max()},
      {"0x80000000", std::numeric_limits<int32_t>::min()},
      {"0xFFFFFFFF", -1},
      {"0x00000000FF", 255},  // leading zeros are not significant digits
      {"0x100000000", kFallback},
      {"0x", kFallback},  // two characters: read as decimal, which it is not
      {"0X", kFallback},
      {"0xG1", kFallback},
      {"0x1F ", kFallback},
      // Hex after "$".
      {"$FF", 255},
      {"$ff", 255},
      {"$FFFFFFFE", -2},
      {"$", kFallback},
      {"$-1", kFallback},
      {"$1G", kFallback},
      // Neither.
      {"", kFallback},
      {" ", kFallback},
      {"-", kFallback},
      {"+", kFallback},
      {"--1", kFallback},
      {"-0x10", kFallback},
      {"12abc", kFallback},
      {"12 ", kFallback},
      {"1.5", kFallback},
      {"1e3", kFallback},
      {"abc", kFallback},
  };
  for (const ParseCase& c : cases) {
    // Streaming the input text names the failing case in the message.
    EXPECT_EQ(ParseIniInteger(c.text, kFallback), c.expected) << '"' << c.text << '"';
  }
}

// The int32 minimum is included because its magnitude has no positive int32, so a formatter that
// negated first would overflow there.
TEST(FormatIniIntegerTest, WritesPlainDecimalThatReadsBack) {
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1000, "1000"},
      {-30, "-30"},
      {std::numeric_limits<int32_t>::max(), "2147483647"},
      {std::numeric_limits<int32_t>::min(), "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatIniInteger(c.value), c.text);
    EXPECT_EQ(ParseIniInteger(FormatIniInteger(c.value), kFallback), c.value);
  }
}

}  // namespace
}  // namespace zorvani
