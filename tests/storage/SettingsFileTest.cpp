// The game's own settings files (window.ini, skin.ini): values in the form Qt's settings files
// give them, so that the files earlier versions wrote read the same and a new file reads as one
// of theirs; the skin choice remembered in skin.ini.
#include "SettingsFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CallLog.h"
#include "FakeMessages.h"
#include "MotionChoice.h"
#include "SkinChoice.h"
#include "StorageFixture.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;

// Texts as Qt's settings files write them (taken from files they wrote), and back.
TEST(SettingsValuesTest, TextIsEscapedAsQtsSettingsFilesEscapeIt) {
  // Each row pairs a text with the exact form it takes in the file, and the loop checks both
  // directions, so each row is also a decoding test.
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"neon", "neon"},
      {"", ""},
      {"My Skin, v2", "\"My Skin, v2\""},
      {" padded ", "\" padded \""},
      {"@home", "@@home"},
      {"a\"b\\c", "a\\\"b\\\\c"},
      {"tab\there", "tab\\there"},
      {"x;y=z", "\"x;y=z\""},
      {"Z\xC3\xBCrich \xE2\x98\x83", "Z\xC3\xBCrich \xE2\x98\x83"},
      {"ctl\x01"
       "9end",
       "ctl\\x1\\x39\\x65nd"},
      {"line\nbreak", "line\\nbreak"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    // A comma, semicolon, equals sign or space at either end makes the writer add quotes, and a
    // leading @ is doubled. Backslash, quote, tab and newline get backslash escapes. The byte 1
    // becomes \x1, and the 9 and e after it are hex digits that a reader would fold into that
    // escape, so they are written as \x39 and \x65; n is not a hex digit and stays as it is.
    EXPECT_EQ(EncodeSettingsText(c.text), c.written);
    // Decoding the written form must give a Text value equal to the original, the empty text and
    // the quoted forms included.
    const SettingsValue back = DecodeSettingsValue(c.written);
    EXPECT_EQ(back.kind, SettingsValue::Kind::Text);
    EXPECT_EQ(back.Text(), c.text);
  }
  // Points and sizes take the @Point and @Size forms, with the two numbers split by one space and
  // a negative number keeping its sign.
  EXPECT_EQ(EncodeSettingsPoint(-12, 34), "@Point(-12 34)");
  EXPECT_EQ(EncodeSettingsSize(1024, 795), "@Size(1024 795)");
  EXPECT_EQ(EncodeSettingsTruth(true), "true");
  EXPECT_EQ(EncodeSettingsTruth(false), "false");
}

// What a value written by hand reads as, as Qt's settings files read it.
TEST(SettingsValuesTest, HandWrittenValuesReadAsQtsSettingsFilesReadThem) {
  using Kind = SettingsValue::Kind;
  // raw is a value as found in a file, and truth is what Truth() must give for it; first and
  // second are checked only when the kind is Point or Size.
  const struct {
    const char* raw;
    Kind kind;
    std::string text;
    bool truth;
    int first = 0, second = 0;
  } cases[] = {
      {"yes", Kind::Text, "yes", true},
      {"0", Kind::Text, "0", false},
      {"FALSE", Kind::Text, "FALSE", false},
      {"", Kind::Text, "", false},
      {"@Point(1  2)", Kind::Text, "@Point(1  2)", true},  // three arguments: text
      {"@Point(-5 +7)", Kind::Point, "", false, -5, 7},
      {"@Size(a 5)", Kind::Size, "", false, 0, 5},
      {"\"@Size(3 4)\"", Kind::Size, "", false, 3, 4},
      {"a, b", Kind::Other, "", false},
      {"@Rect(1 2 3 4)", Kind::Other, "", false},
      {"@Invalid()", Kind::Other, "", false},
      {"@@x", Kind::Text, "@x", true},
      {"@ByteArray(neon)", Kind::Text, "neon", true},
      {"\\x41\\102C", Kind::Text, "ABC", true},
      {"\\x263a", Kind::Text, "\xE2\x98\xBA", true},
      {"\"q\"   r", Kind::Text, "qr", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    // A @Size argument that is not a number reads as 0, a quoted @Size still reads as a size, and
    // a bare comma makes a list of kind Other. Spaces outside quotes are dropped, which is how the
    // last row reads as qr.
    const SettingsValue value = DecodeSettingsValue(c.raw);
    EXPECT_EQ(value.kind, c.kind);
    EXPECT_EQ(value.Text(), c.text);
    // The rows show empty, 0 and false in any case reading as false, while other texts such as
    // yes, @x or neon read as true.
    EXPECT_EQ(value.Truth(), c.truth);
    if (c.kind == Kind::Point || c.kind == Kind::Size) {
      EXPECT_EQ(value.first, c.first);
      EXPECT_EQ(value.second, c.second);
    }
  }
}

// What is shown through messages_ is recorded in log_ as lines, which the tests compare word for
// word.
class SettingsFileTest : public testing::StorageFixture {
 protected:
  fakes::CallLog log_;
  // Declared after log_, so that log_ is already built when messages_ is given it.
  fakes::FakeMessages messages_{log_};
};

TEST_F(SettingsFileTest, LivesInTheGamesSettingsFolderWhichIsCreated) {
  const SettingsFile file("window.ini");
  // The folder comes from XDG_CONFIG_HOME, which the fixture points at config_; the zorvani folder
  // under it does not exist until the write below makes it.
  EXPECT_EQ(file.Path(), (config_ / "zorvani" / "window.ini").string());
  ASSERT_TRUE(file.WriteSection("Window", {{"FullScreen", EncodeSettingsTruth(true)},
                                           {"Maximized", EncodeSettingsTruth(false)},
                                           {"Position", EncodeSettingsPoint(-12, 34)},
                                           {"Size", EncodeSettingsSize(1024, 795)}}));
  // Byte for byte what Qt's settings files write for the same values.
  EXPECT_EQ(ReadText(config_ / "zorvani" / "window.ini"),
            "[Window]\nFullScreen=true\nMaximized=false\nPosition=@Point(-12 34)\n"
            "Size=@Size(1024 795)\n");
  // Reading back parses the value into a Point, and Find gives a result that tests false for a key
  // the section lacks.
  const SettingsSection window = file.ReadSection("Window");
  ASSERT_TRUE(window.Find("Position"));
  EXPECT_EQ(window.Find("Position")->kind, SettingsValue::Kind::Point);
  EXPECT_FALSE(window.Find("Missing"));
}

TEST_F(SettingsFileTest, AWriteChangesOnlyItsKeys) {
  fs::create_directories(config_ / "zorvani");
  // A hand-made file with a comment line, another section and a blank line before [Window], all of
  // which the write must keep.
  const std::string old =
      "; placed by hand\n[General]\nOther=1\n\n[Window]\nSize=@Size(640 480)\nMaximized=true\n";
  WriteText(config_ / "zorvani" / "window.ini", old);
  ASSERT_TRUE(SettingsFile("window.ini")
                  .WriteSection("Window", {{"Maximized", "false"}, {"Position", "@Point(1 2)"}}));
  // Maximized is changed where it stands, Size is kept, and the new Position key is added at the
  // end of [Window].
  EXPECT_EQ(ReadText(config_ / "zorvani" / "window.ini"),
            "; placed by hand\n[General]\nOther=1\n\n[Window]\nSize=@Size(640 480)\n"
            "Maximized=false\nPosition=@Point(1 2)\n");
}

TEST_F(SettingsFileTest, ASkinChoiceThatCannotBeRememberedIsToldWithTheReason) {
  // Each case puts something in the way of skin.ini before the choice is saved, together with the
  // reason the message must end in.
  const struct {
    const char* label;
    std::function<void()> block;
    const char* reason;
  } cases[] = {
      {"a file where the folder belongs",
       [&] { WriteText(config_ / "zorvani", "not a folder"); }, "Not a directory"},
      {"a folder where the file belongs",
       [&] { fs::create_directories(config_ / "zorvani" / "skin.ini"); }, "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts from no folder, so the file that the first case leaves cannot block the
    // second case.
    fs::remove_all(config_ / "zorvani");
    c.block();
    // Cleared after the setup, so that the log holds only what RememberSkinChoice shows.
    log_.Clear();
    EXPECT_FALSE(RememberSkinChoice("neon", messages_));
    // The message names the file, then a blank line, then the reason with a full stop.
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"Message Unable to write to skin.ini\n\n" +
                                                     std::string(c.reason) + "."});
    // A failed write leaves nothing to recall, so the choice reads as empty.
    EXPECT_EQ(RecallSkinChoice(), "");
  }
}

TEST_F(SettingsFileTest, WithoutAWritableFolderNothingIsRememberedAndTheCallerGetsTheReason) {
  WriteText(config_ / "zorvani", "a file where the folder belongs");
  EXPECT_FALSE(RememberSkinChoice("neon", messages_));
  EXPECT_EQ(RecallSkinChoice(), "");
  // The caller who wants to tell the player gets the reason.
  std::string reason;
  // The optional third argument receives the bare reason, without the full stop, for a caller that
  // tells the player itself.
  EXPECT_FALSE(
      SettingsFile("window.ini").WriteSection("Window", {{"Size", "@Size(800 621)"}}, &reason));
  EXPECT_EQ(reason, "Not a directory");
  // The file made above must go before a folder can take its path.
  fs::remove(config_ / "zorvani");
  fs::create_directories(config_ / "zorvani" / "window.ini");  // a folder where the file goes
  EXPECT_FALSE(
      SettingsFile("window.ini").WriteSection("Window", {{"Size", "@Size(800 621)"}}, &reason));
  EXPECT_EQ(reason, "Is a directory");
}

TEST_F(SettingsFileTest, TheSkinChoiceIsRememberedInSkinIni) {
  EXPECT_EQ(RecallSkinChoice(), "");
  // Names that need quotes, a doubled @, or nothing at all must each come back unchanged.
  for (const std::string name : {"neon", "My Skin, v2", "@home", " padded ", ""}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(RememberSkinChoice(name, messages_));
    EXPECT_EQ(RecallSkinChoice(), name);
  }
  ASSERT_TRUE(RememberSkinChoice("neon", messages_));
  // A plain name is written with no quotes and no escapes.
  EXPECT_EQ(ReadText(config_ / "zorvani" / "skin.ini"), "[Skin]\nName=neon\n");
  // As an earlier version wrote it, and a list, which names no skin.
  WriteText(config_ / "zorvani" / "skin.ini", "[Skin]\nName=\"My Skin, v2\"\n");
  EXPECT_EQ(RecallSkinChoice(), "My Skin, v2");
  // The unquoted comma makes the value a list rather than a text, so the recall gives the empty
  // name rather than either part.
  WriteText(config_ / "zorvani" / "skin.ini", "[Skin]\nName=neon, retro\n");
  EXPECT_EQ(RecallSkinChoice(), "");
}

TEST_F(SettingsFileTest, ReduceMotionIsRememberedBesideTheWindowsPlace) {
  // With no window.ini yet, reduce motion reads as off.
  EXPECT_FALSE(RecallReduceMotion());
  const fs::path file = config_ / "zorvani" / "window.ini";
  fs::create_directories(file.parent_path());
  WriteText(file, "[Window]\nSize=@Size(640 480)\nPosition=@Point(1 2)\n");
  // The setting goes into window.ini beside the window's keys, in a Display section of its own
  // that is added after a blank line.
  ASSERT_TRUE(RememberReduceMotion(true));
  EXPECT_TRUE(RecallReduceMotion());
  // The window's keys stay as they were.
  EXPECT_EQ(
      ReadText(file),
      "[Window]\nSize=@Size(640 480)\nPosition=@Point(1 2)\n\n[Display]\nReduceMotion=true\n");
  ASSERT_TRUE(RememberReduceMotion(false));
  EXPECT_FALSE(RecallReduceMotion());
  // Written by hand: read as Qt's settings files read a truth.
  for (const auto& [raw, on] : {std::pair{"1", true}, {"False", false}, {"", false}}) {
    WriteText(file, std::string("[Display]\nReduceMotion=") + raw + "\n");
    EXPECT_EQ(RecallReduceMotion(), on) << raw;
  }
}

}  // namespace
}  // namespace zorvani
