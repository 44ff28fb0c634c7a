// The command line: our two options, Qt's own options left for Qt, everything else refused.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "AppInfo.h"

namespace zorvani {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, ReadsOurOptionsAndLeavesQtsOwn) {
  const struct {
    std::vector<std::string_view> arguments;
    Action action;
    const char* error;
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
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const std::string_view argument : c.arguments) joined += std::string(argument) + " ";
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << joined;
    EXPECT_EQ(line.error, c.error) << joined;
  }
}

TEST(CommandLineTest, TextsNameTheProgramAndTheProjectVersion) {
  EXPECT_EQ(UsageLine("zorvani"), "Usage: zorvani [--help] [--version] [Qt options]\n");
  EXPECT_EQ(HelpText("zorvani").rfind(UsageLine("zorvani"), 0), 0u);
  EXPECT_NE(HelpText("zorvani").find("--version"), std::string::npos);
  EXPECT_EQ(VersionText(), "Zorvani Slots " + std::string(kVersion) + "\n");
  EXPECT_FALSE(kVersion.empty());
  EXPECT_EQ(kVersion.find('@'), std::string_view::npos);
}

}  // namespace
}  // namespace zorvani
