/*
 * Turns file bytes into UTF-8 according to any byte-order mark: a UTF-8 mark is stripped, a UTF-16
 * mark selects that decoding, and anything else is taken as UTF-8 as it stands. Faithful is
 * cleared when the text could not come through unchanged: a NUL, invalid UTF-8, an odd trailing
 * byte or an unpaired surrogate. EncodeText goes the other way, passing UTF-8 through or building
 * UTF-16 with surrogate pairs.
 */
#include "TextEncoding.h"

#include "Utf8Text.h"

namespace zorvani {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

unsigned Byte(std::string_view bytes, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

void DecodeUtf16(std::string_view bytes, bool bigEndian, DecodedText& out) {
  const auto unit = [&](std::size_t i) -> char32_t {
    return bigEndian ? (Byte(bytes, i) << 8) | Byte(bytes, i + 1)
                     : Byte(bytes, i) | (Byte(bytes, i + 1) << 8);
  };
  if (bytes.size() % 2 != 0) out.Faithful = false;
  // An odd last byte is dropped, which is why Faithful was cleared just above.
  const std::size_t end = bytes.size() - bytes.size() % 2;
  for (std::size_t i = 0; i < end; i += 2) {
    char32_t code = unit(i);
    if (code >= 0xD800 && code <= 0xDBFF && i + 2 < end && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) <= 0xDFFF) {
      // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the low half is
      // skipped as consumed.
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = U'\uFFFD';  // a half of a pair on its own
      out.Faithful = false;
    }
    // A NUL unit marks the text unfaithful, just as it does on the UTF-8 path.
    if (code == 0) out.Faithful = false;
    AppendUtf8(out.Text, code);
  }
}

void AppendUnit(std::string& out, char32_t unit, bool bigEndian) {
  const char high = static_cast<char>(unit >> 8);
  const char low = static_cast<char>(unit & 0xFF);
  out += bigEndian ? high : low;
  out += bigEndian ? low : high;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  DecodedText out;
  if (bytes.starts_with(kUtf8Mark)) {
    out.ByteOrderMark = true;
    bytes.remove_prefix(kUtf8Mark.size());
  } else if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
    out.ByteOrderMark = true;
    const bool big = bytes.starts_with(kUtf16BigMark);
    out.Encoding = big ? TextEncoding::Utf16BigEndian : TextEncoding::Utf16LittleEndian;
    // The two mark bytes are skipped; the UTF-8 mark was tested first, and none of the three marks
    // is a prefix of another.
    DecodeUtf16(bytes.substr(2), big, out);
    return out;
  }
  out.Text = std::string(bytes);
  out.Faithful = out.Text.find('\0') == std::string::npos && IsValidUtf8(out.Text);
  return out;
}

std::string EncodeText(std::string_view text, TextEncoding encoding, bool byteOrderMark) {
  if (encoding == TextEncoding::Utf8) {
    return (byteOrderMark ? std::string(kUtf8Mark) : std::string()) + std::string(text);
  }
  const bool big = encoding == TextEncoding::Utf16BigEndian;
  std::string out;
  // Two bytes per input byte plus a mark; this is only a first allocation.
  out.reserve(text.size() * 2 + 2);
  if (byteOrderMark) out += big ? kUtf16BigMark : kUtf16LittleMark;
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    const char32_t code = length == 0 ? U'\uFFFD' : DecodeUtf8(text, length);
    // A byte that begins no valid sequence becomes U+FFFD and advances by one, so the loop always
    // moves forward.
    text.remove_prefix(length == 0 ? 1 : length);
    if (code >= 0x10000) {
      // 0x1F600 minus 0x10000 is 0xF600: 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF =
      // 0x200 gives DE00.
      AppendUnit(out, 0xD800 + ((code - 0x10000) >> 10), big);
      AppendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF), big);
    } else {
      AppendUnit(out, code, big);
    }
  }
  return out;
}

}  // namespace zorvani
