// The command line: our options, Qt's own options left for Qt, everything else refused.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "AppInfo.h"

namespace zorvani {
namespace {

using Action = CommandLine::Action;

// The rows show the precedence: an unknown option is refused even before --help, but --help wins
// over --export-skin. A Qt option that takes a value swallows the next argument, even when that
// argument looks like one of ours.
TEST(CommandLineTest, ReadsOurOptionsAndLeavesQtsOwn) {
  // folder and force have defaults, so most rows give only the arguments, the action and the
  // error. An empty error means the line was accepted.
  const struct {
    std::vector<std::string_view> arguments;
    Action action;
    const char* error;
    const char* folder = "";
    bool force = false;
  } cases[] = {
      {{}, Action::Play, ""},
      {{"--help"}, Action::ShowHelp, ""},
      {{"-h"}, Action::ShowHelp, ""},
      {{"--version"}, Action::ShowVersion, ""},
      {{"-v"}, Action::ShowVersion, ""},
      {{"-platform", "offscreen"}, Action::Play, ""},
      {{"--platform", "offscreen", "-reverse"}, Action::Play, ""},
      {{"-style=fusion", "-geometry", "800x600+0+0", "-name", "x"}, Action::Play, ""},
      // A Qt option's value is never taken for an option of ours.
      {{"-qwindowtitle", "--help"}, Action::Play, ""},
      {{"-platform", "offscreen", "--version"}, Action::ShowVersion, ""},
      {{"--fast"}, Action::Refuse, "unknown option '--fast'"},
      {{"-x"}, Action::Refuse, "unknown option '-x'"},
      {{"--help=yes"}, Action::Refuse, "unknown option '--help=yes'"},
      {{"-"}, Action::Refuse, "unexpected argument '-'"},
      {{"game.ini"}, Action::Refuse, "unexpected argument 'game.ini'"},
      {{"-platform"}, Action::Refuse, "option '-platform' needs a value"},
      {{"--fast", "--help"}, Action::Refuse, "unknown option '--fast'"},
      {{"--export-skin", "out/skin"}, Action::ExportSkin, "", "out/skin"},
      {{"--export-skin=my skin"}, Action::ExportSkin, "", "my skin"},
      {{"-platform", "offscreen", "--export-skin", "x"}, Action::ExportSkin, "", "x"},
      {{"--export-skin", "x", "--help"}, Action::ShowHelp, ""},
      {{"--export-skin"}, Action::Refuse, "option '--export-skin' needs a folder"},
      {{"--force"}, Action::Refuse, "option '--force' goes only with '--export-skin'"},
      {{"--export-skin", "x", "--force"}, Action::ExportSkin, "", "x", true},
      {{"--force", "--export-skin=x"}, Action::ExportSkin, "", "x", true},
      {{"--export-skin", "x", "--force=yes"}, Action::Refuse, "unknown option '--force=yes'"},
      {{"--export-skin="}, Action::Refuse, "option '--export-skin' needs a folder"},
      // An option after it is not taken for the folder.
      {{"--export-skin", "--version"}, Action::Refuse, "option '--export-skin' needs a folder"},
      {{"--export-skin", "a", "--export-skin", "b"},
       Action::Refuse,
       "option '--export-skin' given twice"},
      {{"--export-skin", "x", "--fast"}, Action::Refuse, "unknown option '--fast'"},
      {{"-export-skin", "x"}, Action::Refuse, "unknown option '-export-skin'"},
  };
  // Every case is checked on all four fields, so a row also asserts that no folder or force is
  // left over.
  for (const auto& c : cases) {
    std::string joined;
    // The arguments are joined with trailing spaces so that a failing expectation names its row.
    for (const std::string_view argument : c.arguments) joined += std::string(argument) + " ";
    // The list holds only the arguments after the program's name, since a lone "game.ini" is
    // refused as unexpected.
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << joined;
    EXPECT_EQ(line.error, c.error) << joined;
    EXPECT_EQ(line.folder, c.folder) << joined;
    EXPECT_EQ(line.force, c.force) << joined;
  }
}

TEST(CommandLineTest, TextsNameTheProgramAndTheProjectVersion) {
  EXPECT_EQ(UsageLine("zorvani"),
            "Usage: zorvani [--help] [--version] [--export-skin DIR [--force]] [Qt options]\n");
  // rfind at position 0 returns 0 only when the help text begins with the usage line.
  EXPECT_EQ(HelpText("zorvani").rfind(UsageLine("zorvani"), 0), 0u);
  EXPECT_NE(HelpText("zorvani").find("--version"), std::string::npos);
  EXPECT_NE(HelpText("zorvani").find("\n  --export-skin DIR "), std::string::npos);
  // The version text is the name, a space, kVersion and a newline. The check after it keeps an
  // empty version from passing as "Zorvani Slots \n".
  EXPECT_EQ(VersionText(), "Zorvani Slots " + std::string(kVersion) + "\n");
  EXPECT_FALSE(kVersion.empty());
  EXPECT_EQ(kVersion.find('@'), std::string_view::npos);
}

}  // namespace
}  // namespace zorvani
