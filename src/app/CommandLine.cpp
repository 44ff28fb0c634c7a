/*
 * Turns the arguments after the program's name into one CommandLine and builds the help, usage and
 * version texts. Arguments are read left to right, and the first help or version request or the
 * first refusal ends the reading at once. Qt's options are only recognised, so that their values
 * can be stepped over; they stay in the arguments for QApplication. Whether --force has its
 * --export-skin is checked only after every argument has been read.
 */
#include "CommandLine.h"

#include <array>

#include "AppInfo.h"

namespace zorvani {
namespace {

// takesValue: with no '=' in the argument, the next argument is its value and is skipped.
struct QtOption {
  std::string_view name;
  bool takesValue;
};

// The options QGuiApplication, QApplication and the X11 platform take out of the command line
// themselves (Qt 6), with one dash or two. A value follows as the next argument (-style and
// -stylesheet also take it after '='; the form is let through for every option and left to Qt).
constexpr std::array<QtOption, 24> kQtOptions = {{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"name", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"testability", false},
    {"visual", true},
    {"im", true},
}};

// The name arrives without its dashes and without anything from '=' on; null for a name not in the
// table.
const QtOption* FindQtOption(std::string_view name) {
  for (const QtOption& option : kQtOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// A refusal keeps only its message: the action, folder and force parsed so far are dropped.
CommandLine Refused(std::string error) {
  return CommandLine{CommandLine::Action::Refuse, std::move(error), {}};
}

constexpr std::string_view kExportSkin = "export-skin";
constexpr std::string_view kForce = "force";

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The first of --help and --version wins, as in most programs; later arguments are not read.
    if (argument == "--help" || argument == "-h") return {CommandLine::Action::ShowHelp, {}, {}};
    if (argument == "--version" || argument == "-v") {
      return {CommandLine::Action::ShowVersion, {}, {}};
    }
    // Refuses a bare word ("foo") and a lone "-".
    if (argument.size() < 2 || argument[0] != '-') {
      return Refused("unexpected argument '" + std::string(argument) + "'");
    }
    // One or two dashes are dropped, then everything from '=' on: "--style=fusion" gives the name
    // "style" with hasValue true, and "-platform" gives "platform".
    std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
    const auto equals = name.find('=');
    const bool hasValue = equals != std::string_view::npos;
    name = name.substr(0, equals);
    // Only the two-dash form counts: "-export-skin" goes on to the Qt table and is refused as
    // unknown.
    if (name == kExportSkin && argument[1] == '-') {
      // The folder follows as the next argument or after '='; an option is never taken for it.
      std::string_view folder;
      if (hasValue) {
        // "--export-skin=" leaves the folder empty, so it is refused below.
        folder = argument.substr(argument.find('=') + 1);
      } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with('-')) {
        folder = arguments[++i];
      }
      if (folder.empty()) return Refused("option '--export-skin' needs a folder");
      if (result.action == CommandLine::Action::ExportSkin) {
        return Refused("option '--export-skin' given twice");
      }
      result.action = CommandLine::Action::ExportSkin;
      result.folder = std::string(folder);
      continue;
    }
    // "--force=yes" and "-force" are not taken here; they reach the Qt table and are refused as
    // unknown.
    if (name == kForce && argument[1] == '-' && !hasValue) {
      result.force = true;
      continue;
    }
    const QtOption* option = FindQtOption(name);
    if (option == nullptr) return Refused("unknown option '" + std::string(argument) + "'");
    // The next argument is skipped unread, whatever it is: "-platform --help" takes "--help" as
    // the platform's name.
    if (option->takesValue && !hasValue) {
      if (i + 1 == arguments.size()) {
        return Refused("option '" + std::string(argument) + "' needs a value");
      }
      ++i;
    }
  }
  // Checked after the loop, so order does not matter: "--force --export-skin out" is accepted.
  if (result.force && result.action != CommandLine::Action::ExportSkin) {
    return Refused("option '--force' goes only with '--export-skin'");
  }
  return result;
}

std::string UsageLine(std::string_view program) {
  return "Usage: " + std::string(program) +
         " [--help] [--version] [--export-skin DIR [--force]] [Qt options]\n";
}

std::string HelpText(std::string_view program) {
  return UsageLine(program) +
         "Zorvani Slots, a video slot machine: nine reels, eight paylines and three bonus\n"
         "features.\n"
         "\n"
         "Options:\n"
         "  -h, --help           show this help and exit\n"
         "  -v, --version        show the version and exit\n"
         "  --export-skin DIR    write the built-in skin's pictures, sounds and Testing.ini\n"
         "                       into DIR (made when missing), a start for a skin of your\n"
         "                       own, and exit; a folder that holds files already is\n"
         "                       refused\n"
         "  --force              with --export-skin: write into such a folder, replacing\n"
         "                       its files of the same names\n"
         "\n"
         "Qt's own options are passed on to Qt, for example:\n"
         "  -platform NAME  the window system plugin (xcb, wayland, offscreen)\n"
         "  -display NAME   the X display to use\n"
         "  -style NAME     the widget style of the menus and dialogs\n"
         "  -reverse        lay out menus and dialogs from right to left\n";
}

std::string VersionText() {
  return "Zorvani Slots " + std::string(kVersion) + "\n";
}

}  // namespace zorvani
