#pragma once
// Values in the game's own settings files (window.ini, skin.ini) as Qt's settings files write
// them, so that files written by earlier versions read the same and later ones read what this
// one writes: text escaped ("\n", "\x1f", "\\", "\"", quoted when it holds ';', ',', '=' or
// blanks at either end, "@" doubled in front), "@Point(x y)", "@Size(w h)", and "true"/"false".

#include <string>
#include <string_view>

namespace zorvani {

// A value as read back: text, a point or a size. Anything else that form can hold (a list of
// texts, a rectangle, an invalid or a streamed value) is Other, and counts as no text.
struct SettingsValue {
  enum class Kind { Text, Point, Size, Other };
  Kind kind = Kind::Other;
  std::string text;  // of Text, UTF-8
  int first = 0;     // x of a point, width of a size
  int second = 0;    // y of a point, height of a size

  // As text: empty for anything but Text.
  std::string Text() const { return kind == Kind::Text ? text : std::string(); }
  // As a truth value: text that is neither empty, "0" nor "false" (in any case); else false.
  bool Truth() const;
};

// `raw` is the value as it stands after the '=' (blanks at either end already left out).
SettingsValue DecodeSettingsValue(std::string_view raw);

std::string EncodeSettingsText(std::string_view text);
std::string EncodeSettingsPoint(int x, int y);
std::string EncodeSettingsSize(int width, int height);
std::string EncodeSettingsTruth(bool value);

}  // namespace zorvani
