// Skin discovery: the built-in skin, then installed skins, then the player's own, each by folder
// name; titles from each skin's "Testing.ini"; a "Testing.ini" beside the program (or installed
// with it) over all.

#include <gtest/gtest.h>

#include "SkinCatalog.h"
#include "StorageFixture.h"

namespace zorvani {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using testing::WriteText;

// Each test gets its own root_; under it, Installed and Player are one installed skins folder and
// the player's skins folder.
class SkinCatalogTest : public testing::StorageFixture {
 protected:
  // A skin folder holding one picture and, when `settings` is given, a Testing.ini.
  void MakeSkin(const fs::path& root, const std::string& name, const std::string& settings = "") {
    fs::create_directories(root / name);
    // The picture is there only so the folder is not empty, since an empty folder is not counted
    // as a skin; its content is never read.
    WriteText(root / name / "SpinBut.jpg", "not looked at here");
    if (!settings.empty()) WriteText(root / name / "Testing.ini", settings);
  }
  // One installed root and the player's root, each ending with the trailing slash the catalog
  // expects on its paths.
  SkinPlaces Places() const {
    return {{(root_ / "share/zorvani/skins").string() + "/"},
            (root_ / "data/zorvani/skins").string() + "/"};
  }
  fs::path Installed() const { return root_ / "share/zorvani/skins"; }
  fs::path Player() const { return root_ / "data/zorvani/skins"; }
};

std::vector<std::string> Names(const std::vector<SkinEntry>& skins) {
  std::vector<std::string> names;
  for (const SkinEntry& skin : skins) names.push_back(skin.Name);
  return names;
}

TEST_F(SkinCatalogTest, BuiltInThenInstalledThenPlayersEachByName) {
  // Lines ending in CR LF are read as well as lines ending in LF alone.
  MakeSkin(Installed(), "neon", "[Settings]\r\nAboutName=Neon Nights\r\nSoundRoot=Neon\r\n");
  MakeSkin(Installed(), "chrome");
  MakeSkin(Player(), "mine", "[Settings]\nAboutName=My Own\n");
  MakeSkin(Player(), "attic");
  fs::create_directories(Installed() / "empty");  // no files: not a skin

  const std::vector<SkinEntry> skins = DiscoverSkins(Places());
  // The built-in skin has the empty name and comes first. Each group after it is in name order,
  // not in the order the folders were made.
  EXPECT_EQ(Names(skins), (std::vector<std::string>{"", "chrome", "neon", "attic", "mine"}));
  ASSERT_EQ(skins.size(), 5u);
  EXPECT_EQ(skins[0].Origin, SkinOrigin::BuiltIn);
  EXPECT_EQ(skins[0].Title, "Zorvani");
  // The built-in skin has no folder, while an installed skin's Dir ends with a slash.
  EXPECT_TRUE(skins[0].Dir.empty());
  EXPECT_EQ(skins[1].Title, "chrome");  // no Testing.ini: the folder's name
  EXPECT_EQ(skins[2].Title, "Neon Nights");
  EXPECT_EQ(skins[2].Origin, SkinOrigin::Installed);
  EXPECT_EQ(skins[2].Dir, (Installed() / "neon").string() + "/");
  EXPECT_EQ(skins[4].Title, "My Own");
  EXPECT_EQ(skins[4].Origin, SkinOrigin::Player);
}

TEST_F(SkinCatalogTest, PlayersSkinTakesThePlaceOfAnInstalledOneOfTheSameName) {
  MakeSkin(Installed(), "neon", "[Settings]\nAboutName=Shipped\n");
  MakeSkin(Player(), "neon", "[Settings]\nAboutName=Edited\n");
  const std::vector<SkinEntry> skins = DiscoverSkins(Places());
  // The player's neon is listed once, with its own title, rather than twice.
  ASSERT_EQ(Names(skins), (std::vector<std::string>{"", "neon"}));
  EXPECT_EQ(skins[1].Title, "Edited");
  EXPECT_EQ(skins[1].Origin, SkinOrigin::Player);
}

TEST_F(SkinCatalogTest, AnEarlierInstalledFolderWinsOverALaterOne) {
  const fs::path second = root_ / "usr/share/zorvani/skins";
  MakeSkin(Installed(), "neon", "[Settings]\nAboutName=First\n");
  MakeSkin(second, "neon", "[Settings]\nAboutName=Second\n");
  MakeSkin(second, "wood");
  SkinPlaces places = Places();
  // Roots are searched in list order, and a later root still adds names the earlier ones lack, as
  // wood shows.
  places.InstalledRoots.push_back(second.string());
  const std::vector<SkinEntry> skins = DiscoverSkins(places);
  ASSERT_EQ(Names(skins), (std::vector<std::string>{"", "neon", "wood"}));
  EXPECT_EQ(skins[1].Title, "First");
}

TEST_F(SkinCatalogTest, MissingPlacesGiveTheBuiltInSkinAloneAndCreateNothing) {
  const std::vector<SkinEntry> skins = DiscoverSkins(Places());
  EXPECT_EQ(Names(skins), std::vector<std::string>{""});
  // Discovery only reads, so the player's folder is not made.
  EXPECT_FALSE(fs::exists(Player()));
  EXPECT_EQ(FindSkin(skins, "gone").Name, "");  // a remembered skin that has gone: built in
}

TEST_F(SkinCatalogTest, PlayersFolderIsMadeOnDemand) {
  std::string error;
  ASSERT_TRUE(CreatePlayerSkinFolder(Places(), error)) << error;
  EXPECT_TRUE(fs::is_directory(Player()));
  // The call succeeds when the folder already exists; with no player root set, it fails and fills
  // error.
  EXPECT_TRUE(CreatePlayerSkinFolder(Places(), error));  // again: already there
  EXPECT_FALSE(CreatePlayerSkinFolder(SkinPlaces{}, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(SkinCatalogTest, DefaultPlacesFollowTheProgramAndXdgDataHome) {
  {
    ScopedEnv data("XDG_DATA_HOME", "/somewhere/data");
    // The program folder is passed with its trailing slash, and the installed root is built beside
    // it through .. without that path being resolved.
    const SkinPlaces places = DefaultSkinPlaces("/opt/zorvani/bin/");
    ASSERT_EQ(places.InstalledRoots.size(), 1u);
    EXPECT_EQ(places.InstalledRoots[0], "/opt/zorvani/bin/../share/zorvani/skins/");
    EXPECT_EQ(places.PlayerRoot, "/somewhere/data/zorvani/skins/");
  }
  // An empty XDG_DATA_HOME falls back to HOME; by this point the inner block's ScopedEnv has
  // already put the first value back.
  ScopedEnv data("XDG_DATA_HOME", "");  // unset or empty: ~/.local/share
  ScopedEnv home("HOME", "/home/player");
  EXPECT_EQ(DefaultSkinPlaces("/usr/bin/").PlayerRoot, "/home/player/.local/share/zorvani/skins/");
}

TEST_F(SkinCatalogTest, TestingIniBesideTheProgramHasTheLastWord) {
  MakeSkin(Installed(), "neon", "[Settings]\nAboutName=Neon Nights\nSoundRoot=Neon\n");
  const SkinEntry neon = FindSkin(DiscoverSkins(Places()), "neon");
  const fs::path program = root_ / "bin";
  fs::create_directories(program);
  const std::string programDir = program.string() + "/";

  SkinSettings settings = SettingsForSkin(neon, programDir);
  EXPECT_EQ(settings.GameTitle, "Neon Nights");
  // With no file beside the program, the title and sound root come from the skin's own
  // Testing.ini.
  EXPECT_EQ(settings.SkinPrefix, "Neon");

  // One in the installed data folder counts as beside the program, and one beside it wins.
  WriteText(root_ / "share/zorvani/testing.ini", "[Settings]\nAboutName=Installed\n");
  // From the program folder root_/bin, the data folder is bin/../share/zorvani, and the file name
  // matches there without regard to case.
  EXPECT_EQ(SettingsForSkin(neon, programDir).GameTitle, "Installed");
  WriteText(program / "TESTING.ini", "[Settings]\nAboutName=Classic\n");
  settings = SettingsForSkin(neon, programDir);
  // A file in the program folder itself outranks the one in the data folder.
  EXPECT_EQ(settings.GameTitle, "Classic");
  EXPECT_EQ(settings.SkinPrefix, "Neon");  // a key the file lacks stays the skin's

  // The built-in skin, an empty SkinEntry, keeps Zorvani as its sound root while still taking the
  // program's title.
  settings = SettingsForSkin(SkinEntry{}, programDir);
  EXPECT_EQ(settings.GameTitle, "Classic");
  EXPECT_EQ(settings.SkinPrefix, "Zorvani");
}

}  // namespace
}  // namespace zorvani
