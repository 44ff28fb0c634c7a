/*
 * Checks how a Testing.ini changes a SkinSettings that the caller fills in first: ReadSkinSettings
 * looks in a program folder given with a trailing slash, and ReadSkinFolderSettings looks in a
 * skin folder given without one. Only SoundRoot and AboutName in the Settings section are taken,
 * into SkinPrefix and GameTitle. The file name, section and key are matched without regard to
 * case, and a key the file lacks leaves its value as it was. Titles are cut to 30 characters,
 * counted as characters rather than bytes. A value or file that cannot be used leaves the matching
 * settings as they were and is described in Problem, while the call still returns true.
 */
#include "SkinSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "StorageFixture.h"
#include "TextEncoding.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;
using testing::WriteText;

class SkinSettingsTest : public testing::StorageFixture {};

TEST_F(SkinSettingsTest, TestingIniBesideTheProgramOverridesSoundRootAndTitle) {
  // The first member is the sound root (SkinPrefix) and the second is the title (GameTitle); each
  // case starts from these values.
  const SkinSettings current{"Zorvani", "Zorvani"};
  const struct {
    const char* label;
    const char* fileName;  // nullptr: no file
    const char* contents;
    // found is what ReadSkinSettings returns: true whenever a Testing.ini is present, even one
    // that changes nothing.
    bool found;
    SkinSettings expected;
  } cases[] = {
      {"no file", nullptr, "", false, current},
      {"both keys",
       "Testing.ini",
       "[Settings]\nSoundRoot=Neon\nAboutName=Neon Nights\n",
       true,
       {"Neon", "Neon Nights"}},
      {"file name in other case",
       "testing.INI",
       "[Settings]\nSoundRoot=Neon\n",
       true,
       {"Neon", "Zorvani"}},
      {"empty values empty the settings",
       "TESTING.ini",
       "[Settings]\nSoundRoot=\nAboutName=\n",
       true,
       {"", ""}},
      {"names in other case",
       "Testing.ini",
       "[settings]\nSOUNDROOT=Neon\naboutname=Neon\n",
       true,
       {"Neon", "Neon"}},
      {"keys missing", "Testing.ini", "[Settings]\nOther=1\n", true, current},
      {"other section only", "Testing.ini", "[Sounds]\nSoundRoot=Neon\n", true, current},
      {"title cut to 30",
       "Testing.ini",
       "[Settings]\nAboutName=Zorvani Slots Deluxe Anniversary Edition\n",
       true,
       {"Zorvani", "Zorvani Slots Deluxe Anniversa"}},
      // 35 characters in 65 bytes: cut after 30 characters, not 30 bytes.
      {"title in Russian cut to 30 characters",
       "Testing.ini",
       "[Settings]\nAboutName=\xD0\x9D\xD0\xBE\xD1\x87\xD0\xBD\xD1\x8B\xD0\xB5 "
       "\xD0\xB8\xD0\xB3\xD1\x80\xD1\x8B \xD0\x97\xD0\xBE\xD1\x80\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xB8 "
       "\xD0\xB4\xD0\xBB\xD1\x8F \xD0\xB2\xD1\x81\xD0\xB5\xD1\x85 "
       "\xD0\xB4\xD1\x80\xD1\x83\xD0\xB7\xD0\xB5\xD0\xB9\n",
       true,
       {"Zorvani",
        "\xD0\x9D\xD0\xBE\xD1\x87\xD0\xBD\xD1\x8B\xD0\xB5 \xD0\xB8\xD0\xB3\xD1\x80\xD1\x8B "
        "\xD0\x97\xD0\xBE\xD1\x80\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xB8 \xD0\xB4\xD0\xBB\xD1\x8F "
        "\xD0\xB2\xD1\x81\xD0\xB5\xD1\x85 \xD0\xB4"}},
      // A title in UTF-16 with its mark, as some editors save it.
      {"file in UTF-16", "Testing.ini", nullptr, true, {"Neon", "Neon"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path dir = root_ / "program";
    // A fresh folder for each case, since files whose names differ only in case would otherwise
    // pile up across cases.
    fs::remove_all(dir);
    fs::create_directory(dir);
    if (c.fileName != nullptr) {
      // When contents is null, the file is written as UTF-16 little-endian with its byte-order
      // mark and CR LF line ends.
      WriteText(dir / c.fileName,
                c.contents != nullptr
                    ? std::string(c.contents)
                    : EncodeText("[Settings]\r\nSoundRoot=Neon\r\nAboutName=Neon\r\n",
                                 TextEncoding::Utf16LittleEndian, true));
    }

    SkinSettings skin = current;
    EXPECT_EQ(ReadSkinSettings(dir.string() + "/", skin), c.found);
    EXPECT_EQ(skin.SkinPrefix, c.expected.SkinPrefix);
    EXPECT_EQ(skin.GameTitle, c.expected.GameTitle);
    // None of these files is faulty, so no problem is reported.
    EXPECT_EQ(skin.Problem, "");
  }
}

TEST_F(SkinSettingsTest, AFileThatCannotBeUsedKeepsTheSettingsAndSaysWhyNamingTheSkinsFile) {
  const SkinSettings current{"Zorvani", "Zorvani"};
  const fs::path dir = root_ / "skin";
  const std::string file = (dir / "Testing.ini").string();
  // A SoundRoot too long to name a file is dropped, while the same file's AboutName still applies.
  // 248 characters is the longest SoundRoot taken here. A file of 5 << 20 bytes is refused whole,
  // so even its SoundRoot=Big is not taken.
  const struct {
    const char* label;
    std::string contents;
    SkinSettings expected;
    std::string problem;
  } cases[] = {
      {"a SoundRoot no file can be named by",
       "[Settings]\nSoundRoot=" + std::string(300, 'r') + "\nAboutName=Long\n",
       {"Zorvani", "Long"},
       "The SoundRoot in " + file + " is too long to name a file. The skin keeps its usual sounds."},
      {"a SoundRoot whose folder part is too long",
       "[Settings]\nSoundRoot=" + std::string(256, 'd') + "/x\n",
       current,
       "The SoundRoot in " + file + " is too long to name a file. The skin keeps its usual sounds."},
      {"the longest usable SoundRoot", "[Settings]\nSoundRoot=" + std::string(248, 'r') + "\n",
       {std::string(248, 'r'), "Zorvani"}, ""},
      {"sounds in a folder of the skin", "[Settings]\nSoundRoot=Sounds/Neon\n",
       {"Sounds/Neon", "Zorvani"}, ""},
      {"a file far larger than any settings file",
       "[Settings]\nSoundRoot=Big\n" + std::string(5 << 20, ';'),
       current,
       "Unable to read " + file + "\n\nFile too large. The skin keeps its usual sounds and title."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir);
    fs::create_directory(dir);
    WriteText(dir / "Testing.ini", c.contents);
    SkinSettings skin = current;
    // ReadSkinFolderSettings takes the skin folder without a trailing slash, and it returns true
    // even when it reports a problem.
    EXPECT_TRUE(ReadSkinFolderSettings(dir.string(), skin));
    EXPECT_EQ(skin.SkinPrefix, c.expected.SkinPrefix);
    EXPECT_EQ(skin.GameTitle, c.expected.GameTitle);
    // Each problem names the file by its full path and says what the skin keeps.
    EXPECT_EQ(skin.Problem, c.problem);
  }
}

TEST_F(SkinSettingsTest, ALongCurrentTitleIsCutWhenTheFileLacksOne) {
  const fs::path dir = root_ / "program";
  fs::create_directory(dir);
  WriteText(dir / "Testing.ini", "[Settings]\nSoundRoot=Neon\n");
  // The current title is 40 characters long, and the file has no AboutName to replace it.
  SkinSettings skin{"Zorvani", std::string(40, 't')};
  ASSERT_TRUE(ReadSkinSettings(dir.string() + "/", skin));
  // The title is still cut to 30 characters, so the cut applies to the title kept, not only to a
  // title taken from the file.
  EXPECT_EQ(skin.GameTitle, std::string(30, 't'));
}

}  // namespace
}  // namespace zorvani
