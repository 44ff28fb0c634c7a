/*
 * Decoding runs a raw value through Unescape, which undoes C-style escapes and quotes and splits
 * lists at unquoted commas; anything other than exactly one item is Other. That single text is
 * made valid UTF-8, and FromText then recognises the '@'-typed forms, with everything else read as
 * plain text. Encoding text reverses this: it doubles a leading '@', escapes control characters,
 * quotes and backslashes, and puts quotes round the whole value where Unescape would otherwise
 * lose or split it.
 */
#include "SettingsValues.h"

#include <charconv>
#include <climits>
#include <optional>
#include <vector>

#include "Utf8Text.h"

namespace zorvani {
namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// One UTF-16 unit, as an escape gives it, in UTF-8 (a lone surrogate becomes U+FFFD).
void AppendUnit(std::string& out, unsigned unit) {
  // A long escape keeps only its low 16 bits, so "\x12345" gives 0x2345 and the result never needs
  // more than three UTF-8 bytes.
  unit &= 0xFFFF;
  if (unit >= 0xD800 && unit <= 0xDFFF) unit = 0xFFFD;
  // The usual UTF-8 ranges apply: 0xE9 is below 0x800, so it becomes C3 A9.
  if (unit < 0x80) {
    out += static_cast<char>(unit);
  } else if (unit < 0x800) {
    out += static_cast<char>(0xC0 | (unit >> 6));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  }
}

// Only blanks past `limit` are removed. Blanks made by an escape, or kept between quotes, sit
// below the limit and so stay.
void ChopTrailingBlanks(std::string& text, std::size_t limit) {
  while (text.size() > limit && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

// The texts of a raw value: one, or several when it is a list (a ',' outside quotes).
std::vector<std::string> Unescape(std::string_view raw) {
  std::vector<std::string> items;
  bool isList = false;
  bool inQuotes = false;
  bool quoted = false;  // the current item had quotes: its trailing blanks stay
  std::string item;
  // The length of `item` that trailing-blank chopping must leave alone; it is moved forward after
  // every escape and every run of skipped blanks.
  std::size_t chopLimit = 0;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
    chopLimit = item.size();
  };
  skipBlanks();
  while (i < raw.size()) {
    const char c = raw[i];
    if (c == '\\') {
      // A backslash at the very end of the value is dropped.
      if (++i >= raw.size()) break;
      const char e = raw[i++];
      static constexpr std::string_view kFrom = "abfnrtv\"?'\\";
      static constexpr std::string_view kTo = "\a\b\f\n\r\t\v\"?'\\";
      if (const std::size_t at = kFrom.find(e); at != std::string_view::npos) {
        item += kTo[at];
      } else if (e == 'x' && i < raw.size() && IsHexDigit(raw[i])) {
        unsigned value = 0;
        while (i < raw.size() && IsHexDigit(raw[i])) value = (value << 4) | HexValue(raw[i++]);
        AppendUnit(item, value);
      } else if (e >= '0' && e <= '7') {
        unsigned value = static_cast<unsigned>(e - '0');
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7')
          value = (value << 3) | static_cast<unsigned>(raw[i++] - '0');
        AppendUnit(item, value);
      }  // any other escaped character is left out
      chopLimit = item.size();
    } else if (c == '"') {
      ++i;
      quoted = true;
      // After a closing quote the blanks before the next character are skipped, and `quoted` keeps
      // the item's trailing blanks.
      inQuotes = !inQuotes;
      if (!inQuotes) skipBlanks();
    } else if (c == ',' && !inQuotes) {
      if (!quoted) ChopTrailingBlanks(item, chopLimit);
      isList = true;
      items.push_back(std::move(item));
      item.clear();
      quoted = false;
      ++i;
      skipBlanks();
    } else {
      item += c;
      ++i;
    }
  }
  if (!quoted) ChopTrailingBlanks(item, chopLimit);
  // With no comma the one item is pushed here. After a comma the last item is pushed too, so "a,"
  // gives "a" and "" and counts as a list.
  if (isList || items.empty()) items.push_back(std::move(item));
  return items;
}

// A whole number as Qt reads one ("12", " -3", "+4"); 0 when it is none.
int Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  // from_chars takes no '+', so it was stripped above. Trailing junk ("12px") or a value out of
  // int range gives 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The arguments of "@Name(a b ...)" from `open` on, split at single spaces.
std::vector<std::string_view> Arguments(std::string_view text, std::size_t open) {
  std::vector<std::string_view> args;
  // The text between '(' and the final ')': "@Point(3 4)" has open 6 and inner "3 4". Two spaces
  // in a row make an empty argument, so "@Point(3  4)" has three arguments and falls through to
  // plain text.
  std::string_view inner = text.substr(open + 1, text.size() - open - 2);
  for (;;) {
    const std::size_t space = inner.find(' ');
    args.push_back(inner.substr(0, space));
    if (space == std::string_view::npos) break;
    inner.remove_prefix(space + 1);
  }
  return args;
}

SettingsValue FromText(std::string text) {
  SettingsValue value;
  if (text.starts_with('@')) {
    const std::string_view s = text;
    const auto typed = [&](std::string_view prefix) {
      return s.starts_with(prefix) && s.ends_with(')');
    };
    if (typed("@ByteArray(") || typed("@String(")) {
      const std::size_t open = s.find('(');
      value.kind = SettingsValue::Kind::Text;
      value.text = std::string(s.substr(open + 1, s.size() - open - 2));
      return value;
    }
    if (typed("@Point(") || typed("@Size(")) {
      const std::vector<std::string_view> args = Arguments(s, s.find('('));
      if (args.size() == 2) {
        // The second character tells the two forms apart: 'P' for Point, anything else (here 'S')
        // for Size.
        value.kind = s[1] == 'P' ? SettingsValue::Kind::Point : SettingsValue::Kind::Size;
        value.first = Number(args[0]);
        value.second = Number(args[1]);
        return value;
      }
    } else if (typed("@Rect(") && Arguments(s, 5).size() == 4) {
      return value;
    } else if (typed("@Variant(") || typed("@DateTime(") || s == "@Invalid()") {
      return value;
    }
    // "@@x" reads as "@x", undoing the doubling EncodeSettingsText adds. Any other '@' text that
    // was not recognised is kept whole.
    if (s.starts_with("@@")) text.erase(0, 1);
  }
  value.kind = SettingsValue::Kind::Text;
  value.text = std::move(text);
  return value;
}

}  // namespace

bool SettingsValue::Truth() const {
  if (kind != Kind::Text) return false;
  std::string lower = text;
  // Only ASCII letters are lowered, so "FALSE" is false while a non-ASCII text is simply true.
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return !(lower.empty() || lower == "0" || lower == "false");
}

SettingsValue DecodeSettingsValue(std::string_view raw) {
  std::vector<std::string> items = Unescape(raw);
  // A list is Other. Unescape always returns at least one item, so this rejects only two or more.
  if (items.size() != 1) return {};
  return FromText(ValidUtf8(items.front()));
}

std::string EncodeSettingsText(std::string_view text) {
  // The doubled '@' stops plain text such as "@Size(1 2)" from coming back as a size.
  const std::string whole = text.starts_with('@') ? "@" + std::string(text) : std::string(text);
  std::string out;
  bool needsQuotes = false;
  bool escapeNextIfHex = false;
  for (const char c : whole) {
    const auto byte = static_cast<unsigned char>(c);
    // Quoting is decided on the whole text, so a single ',' anywhere quotes the value and it is
    // never split into a list.
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    // Unescape would take this hex digit into the preceding escape, so it is escaped itself, and
    // the flag stays set for the next one. Byte 1 followed by 'a' is written "\x1\x61".
    if (escapeNextIfHex && IsHexDigit(c)) {  // it would run into the escape before it
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      if (byte >= 16) out += kHex[byte >> 4];
      out += kHex[byte & 15];
      continue;
    }
    escapeNextIfHex = false;
    switch (c) {
      case '\0': out += "\\0"; escapeNextIfHex = true; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        if (byte <= 0x1F) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\x";
          if (byte >= 16) out += kHex[byte >> 4];
          out += kHex[byte & 15];
          escapeNextIfHex = true;
        } else {
          out += c;  // UTF-8 as it is
        }
    }
  }
  // Unescape skips leading blanks and chops trailing ones outside quotes, so a space at either end
  // needs quotes. A tab is already written as "\t".
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
    out = "\"" + out + "\"";
  return out;
}

std::string EncodeSettingsPoint(int x, int y) {
  return "@Point(" + std::to_string(x) + " " + std::to_string(y) + ")";
}

std::string EncodeSettingsSize(int width, int height) {
  return "@Size(" + std::to_string(width) + " " + std::to_string(height) + ")";
}

std::string EncodeSettingsTruth(bool value) {
  return value ? "true" : "false";
}

}  // namespace zorvani
