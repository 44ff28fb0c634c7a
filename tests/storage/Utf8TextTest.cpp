// Limits in characters: names and titles are cut after 30 characters, whatever their bytes.
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvani {
namespace {

// CountCharacters counts each complete valid UTF-8 sequence as one character and every other byte
// as one, and CutText keeps the bytes of the first limit characters, so a cut never splits a valid
// sequence but can leave a stray byte on its own, as in the cut-short case.
TEST(Utf8TextTest, CountsAndCutsCharactersNeverBytes) {
  const std::string russian =
      "\xD0\x9D\xD0\xBE\xD1\x87\xD0\xBD\xD0\xB0\xD1\x8F \xD0\xB8\xD0\xB3"
      "\xD1\x80\xD0\xB0 \xD0\xA1\xD0\xB5\xD1\x80\xD0\xB3\xD0\xB5\xD1\x8F";
  const std::string slot = "\xF0\x9F\x8E\xB0";  // four bytes, two UTF-16 units
  const struct {
    const char* label;
    std::string text;
    std::size_t characters;
    std::size_t limit;
    std::string cut;
  } cases[] = {
      {"plain", "Monday", 6, 3, "Mon"},
      {"Russian, 18 characters in 33 bytes", russian, 18, 30, russian},
      {"Russian cut after 16", russian, 18, 16, russian.substr(0, 30)},
      {"characters outside the BMP", slot + slot + slot, 3, 2, slot + slot},
      {"a combining accent is a character of its own", "e\xCC\x81", 2, 1, "e"},
      {"stray bytes count one each", "a\xFF\xC3", 3, 2, "a\xFF"},
      {"a sequence cut short is stray bytes", "\xE2\x82", 2, 1, "\xE2"},
      {"surrogates written as UTF-8 are stray bytes", "\xED\xA0\x80", 3, 1, "\xED"},
      {"nothing", "", 0, 30, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(CountCharacters(c.text), c.characters);
    EXPECT_EQ(CutText(c.text, c.limit), c.cut);
  }
}

// ValidUtf8 leaves valid text as it is and puts the same three-byte replacement in for each stray
// byte, one per byte rather than one per broken sequence.
TEST(Utf8TextTest, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(ValidUtf8("ok \xC3\xA9"), "ok \xC3\xA9");
  EXPECT_EQ(ValidUtf8("a\xFF"
                      "b\xC3"),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
  // Beyond U+10FFFF: four stray bytes.
  EXPECT_EQ(ValidUtf8("\xF4\x90\x80\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF"));  // U+10FFFF, the last there is
  // One past the last code point is rejected, so the valid range ends exactly there.
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));
}

}  // namespace
}  // namespace zorvani
