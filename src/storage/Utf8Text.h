#pragma once
// Characters in UTF-8 text. The game's limits ("names of up to 30 characters") count characters,
// that is Unicode code points, not bytes. Text that is not valid UTF-8 still has to be cut
// somewhere: each byte that does not start a well-formed sequence counts as one character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvani {

// The length in bytes of the well-formed UTF-8 sequence at the start of `text` (1 to 4; no
// overlong forms, no surrogates, nothing above U+10FFFF), or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text);

// True when all of `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// The number of characters in `text`, counted as above.
std::size_t CountCharacters(std::string_view text);

// The first `maxCharacters` characters of `text`: never ends inside a character.
std::string CutText(std::string_view text, std::size_t maxCharacters);

// `text` with every byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// Appends the UTF-8 form of `codePoint` (at most U+10FFFF, no surrogate) to `out`.
void AppendUtf8(std::string& out, char32_t codePoint);

// The code point of the well-formed sequence at the start of `text` (see Utf8SequenceLength).
char32_t DecodeUtf8(std::string_view text, std::size_t length);

}  // namespace zorvani
