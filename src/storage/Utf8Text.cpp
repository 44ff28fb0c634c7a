/*
 * Walks UTF-8 text one sequence at a time. Utf8SequenceLength checks the sequence at the front,
 * and validation, counting, cutting and repair all step through text by its result. A byte that
 * starts no well-formed sequence counts as a character of one byte, so counting and cutting work
 * on any input, while ValidUtf8 puts U+FFFD in its place. AppendUtf8 and DecodeUtf8 convert
 * between code points and bytes without checking, so DecodeUtf8 needs a length that
 * Utf8SequenceLength has already accepted.
 */
#include "Utf8Text.h"

namespace zorvani {

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;   // the range of the second byte, which rules out overlong forms,
  unsigned char high = 0xBF;  // surrogates and code points beyond U+10FFFF
  // Leads 0xC0 and 0xC1 fall through to 0 because they could only start overlong two-byte forms.
  // Continuation bytes 0x80 to 0xBF and leads from 0xF5 up also fall through.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 80 would spell U+0000 in three bytes: its second byte is below 0xA0, so it is refused.
    // ED A0 80 (the surrogate U+D800) goes past high 0x9F and is refused too.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text gives 0, so its lead byte counts as one character.
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

namespace {

// The bytes taken by the character at the start of `text`.
std::size_t CharacterBytes(std::string_view text) {
  const std::size_t length = Utf8SequenceLength(text);
  return length == 0 ? 1 : length;
}

}  // namespace

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  // CharacterBytes never gives 0 on non-empty text, so the loop always advances. For "a", 0xFF,
  // "é" (1 + 1 + 2 bytes), the count is 3.
  for (std::size_t i = 0; i < text.size(); i += CharacterBytes(text.substr(i))) ++count;
  return count;
}

std::string CutText(std::string_view text, std::size_t maxCharacters) {
  // A character takes at least a byte: short text fits without counting.
  if (text.size() <= maxCharacters) return std::string(text);
  std::size_t end = 0;
  // Each step takes at most the bytes that remain, so end stays within the text.
  for (std::size_t count = 0; end < text.size() && count < maxCharacters; ++count) {
    end += CharacterBytes(text.substr(end));
  }
  return std::string(text.substr(0, end));
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    // For U+00E9: 0xE9 >> 6 = 3 gives 0xC3, and 0xE9 & 0x3F = 0x29 gives 0xA9.
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

char32_t DecodeUtf8(std::string_view text, std::size_t length) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
  };
  // Needs length from 1 to 4 with that many bytes present. The masks drop each byte's marker bits,
  // and the default branch handles length 4.
  switch (length) {
    case 1:
      return byte(0);
    case 2:
      return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
      return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default:
      return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
             (byte(3) & 0x3F);
  }
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    // Each bad byte gets its own U+FFFD: E0 80 becomes two of them, because E0 fails on its second
    // byte and then the lone 80 fails as a lead.
    if (length == 0) {
      AppendUtf8(out, U'\uFFFD');
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

}  // namespace zorvani
