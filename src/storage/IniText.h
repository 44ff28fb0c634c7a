#pragma once
// The text of an INI file, line by line, and the one change the game makes to it: setting keys
// of one section. Everything else in the text is kept byte for byte, so that a save never
// loses what a player wrote by hand: comments, notes that are not keys, blank lines, a second
// copy of a key, sections the game does not know, line endings.
//
// How a line is taken (blanks are spaces and tabs, ignored at both ends):
//  - empty: blank; starting with ';' or '#': a comment;
//  - starting with '[' and holding a ']': a section header, named by the text between them;
//  - starting with '[' without a ']': a broken header; the lines up to the next header belong to
//    no section the game can name, so they are never read and never changed;
//  - holding an '=': a key, named by the text before the first '=', its value the text after;
//  - anything else: a note, kept and ignored.
// Lines end at "\r\n", "\n" or "\r". Keys above the first header form the section named "".
// Section and key names match without regard to (ASCII) case. A section may appear more than
// once: its keys are read from every copy. A key written twice: the first counts, as it always
// has with INI files.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvani {

struct IniEntry {
  std::string Key;
  std::string Value;
};

// True when `section` has a header in `text` (for "": when a key stands above the first header).
bool IniTextHasSection(std::string_view text, std::string_view section);

// Every key of `section` in the order of the text, duplicates included (the first counts).
std::vector<IniEntry> IniTextSection(std::string_view text, std::string_view section);

// `text` with the keys of `section` set: a key that is there has its first copy's value
// replaced (the rest of its line as it was); a new key goes after the last key of the section's
// first copy; a new section goes at the end, after a blank line. Values are written on one line
// (line breaks become blanks), up to a NUL byte, as valid UTF-8, without blanks at either end,
// so that each reads back exactly as written. Setting keys to the values they already have
// changes nothing, so writing the same section twice leaves the same text.
std::string SetIniTextSection(std::string_view text, std::string_view section,
                              std::span<const IniEntry> entries);

// The value as SetIniTextSection writes it, and as it therefore reads back.
std::string IniValueAsWritten(std::string_view value);

}  // namespace zorvani
