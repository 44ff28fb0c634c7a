// The INI text: how lines are read, and that setting keys changes those keys and nothing else.
#include "IniText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvani {
namespace {

// One call of SetIniTextSection: the text before, the section to set, the entries in the order
// given, and the exact text expected after.
struct SetCase {
  const char* label;
  std::string before;
  std::string section;
  std::vector<IniEntry> entries;
  std::string after;
};

TEST(IniTextTest, SettingKeysChangesThoseKeysAndKeepsEveryOtherByte) {
  // Section and key names match regardless of case while the file's own spelling is kept. New keys
  // go right after the section's last key line, ahead of any trailing notes. When the section is
  // written twice, a key is changed where it is found and new keys join the first copy. New lines
  // copy the file's line break. Values are cut at a NUL and joined onto one line, with invalid
  // UTF-8 bytes replaced and blanks trimmed at both ends.
  const SetCase cases[] = {
      {"notes and a comment after the last key survive",
       "[CurrentGame]\nCredits=5\nremember: Monday's game was lucky\n; last words\n",
       "CurrentGame",
       {{"Credits", "6"}, {"Bells", "2"}},
       "[CurrentGame]\nCredits=6\nBells=2\nremember: Monday's game was lucky\n; last words\n"},
      {"a key written twice: the first is changed, the second left as it is",
       "[S]\nCredits=1\nCredits=2\n",
       "S",
       {{"credits", "3"}},
       "[S]\nCredits=3\nCredits=2\n"},
      {"blanks around the '=' and the key's spelling are kept",
       "[S]\n  CREDITS  =  77  \n",
       "s",
       {{"Credits", "1"}},
       "[S]\n  CREDITS  =  1\n"},
      {"Windows line breaks stay, new lines take them too",
       "[S]\r\nA=1\r\n",
       "S",
       {{"A", "2"}, {"B", "3"}},
       "[S]\r\nA=2\r\nB=3\r\n"},
      {"no line break at the end", "[S]\nA=1", "S", {{"B", "2"}}, "[S]\nA=1\nB=2\n"},
      {"a new section after a blank line",
       "[S]\nA=1\n",
       "T",
       {{"B", "2"}},
       "[S]\nA=1\n\n[T]\nB=2\n"},
      {"a new section needs no second blank line",
       "[S]\nA=1\n\n",
       "T",
       {{"B", "2"}},
       "[S]\nA=1\n\n[T]\nB=2\n"},
      {"the empty file", "", "T", {{"B", "2"}}, "[T]\nB=2\n"},
      {"a section written twice: its keys are changed where they stand, new ones join the first",
       "[S]\nA=1\n[X]\nA=9\n[S]\nB=2\n",
       "S",
       {{"B", "3"}, {"C", "4"}},
       "[S]\nA=1\nC=4\n[X]\nA=9\n[S]\nB=3\n"},
      {"a broken header followed by a comment: untouched, the section added after it",
       "[GameNo1\n; note\nCredits=5\n",
       "GameNo1",
       {{"Credits", "6"}},
       "[GameNo1\n; note\nCredits=5\n\n[GameNo1]\nCredits=6\n"},
      {"values on one line, to a NUL, valid UTF-8, without blanks at the ends",
       "[S]\n",
       "S",
       {{"A", "two\nlines\r"},
        {"B", std::string("cut\0here", 8)},
        {"C", "bad\xFF"},
        {"D", "  x  "}},
       "[S]\nA=two lines\nB=cut\nC=bad\xEF\xBF\xBD\nD=x\n"},
      {"a key with its value already: not a byte changes",
       "[S]\nA = 1   \n",
       "S",
       {{"A", "1"}},
       "[S]\nA = 1   \n"},
      {"bytes that are no UTF-8 and NUL bytes elsewhere are kept",
       std::string("[Other]\nName=Pe\xF1"
                   "a\n\0junk\n[S]\nA=1\n",
                   32),
       "S",
       {{"A", "2"}},
       std::string("[Other]\nName=Pe\xF1"
                   "a\n\0junk\n[S]\nA=2\n",
                   32)},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.label);
    // SCOPED_TRACE above makes every failure in this iteration name its case.
    const std::string once = SetIniTextSection(c.before, c.section, c.entries);
    EXPECT_EQ(once, c.after);
    // Saving twice gives the same text.
    EXPECT_EQ(SetIniTextSection(once, c.section, c.entries), once);
  }
}

// A header matches case-insensitively after blanks inside the brackets are trimmed, and words
// after "]" are ignored. Repeated copies of a section contribute their keys in file order. "[b"
// has no closing bracket, so it starts no section, yet it ends "[a]": K=3 belongs to neither.
// Lines without "=" and "#" lines are skipped. A value is split at the first "=" and trimmed. The
// section "" holds keys before the first header.
TEST(IniTextTest, ReadsKeysOfTheNamedSectionOnly) {
  const std::string text =
      "Top=0\n"
      "[a]\n"
      "K=1\n"
      "just a note\n"
      "# comment=not a key\n"
      "K=2\n"
      "[b\n"
      "K=3\n"
      "[ A ] trailing words\n"
      "L = x = y \n";
  const struct {
    const char* section;
    bool exists;
    std::vector<std::string> keys;  // Key=Value, in order
  } cases[] = {
      {"A", true, {"K=1", "K=2", "L=x = y"}},
      {"", true, {"Top=0"}},
      {"b", false, {}},
      {"[b", false, {}},
      {"c", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    EXPECT_EQ(IniTextHasSection(text, c.section), c.exists);
    std::vector<std::string> keys;
    for (const IniEntry& entry : IniTextSection(text, c.section)) {
      keys.push_back(entry.Key + "=" + entry.Value);
    }
    EXPECT_EQ(keys, c.keys);
  }
  // The unnamed section exists only if a key comes before the first header; a comment alone does
  // not make it.
  EXPECT_FALSE(IniTextHasSection("; only a comment\n[S]\n", ""));
}

}  // namespace
}  // namespace zorvani
