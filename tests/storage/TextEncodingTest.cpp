// The encodings a settings file may come in: read as UTF-8 text, written back byte for byte.
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvani {
namespace {

// "[S]\nName=Ночь 🎰\n" in each encoding.
const std::string kText = "[S]\nName=\xD0\x9D\xD0\xBE\xD1\x87\xD1\x8C \xF0\x9F\x8E\xB0\n";

// Spreads each ASCII character over a two-byte unit, the zero byte first when big is true: "A"
// becomes "\0A" big-endian and "A\0" little-endian.
std::string Utf16(const std::string& ascii, bool big) {
  std::string out;
  for (const char c : ascii) {
    out += big ? std::string(1, '\0') + c : std::string(1, c) + '\0';
  }
  return out;
}

// Builds the UTF-16 form of the same text kText holds, without a byte order mark; the cases add
// the mark themselves.
std::string Utf16Text(bool big) {
  // Ночь and the slot machine (a surrogate pair) spelt out unit by unit.
  const auto unit = [big](unsigned u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    // Splits a 16-bit unit into its high and low byte and orders them by endianness: 0x041D gives
    // bytes 0x04, 0x1D big-endian and 0x1D, 0x04 little-endian.
    return big ? std::string{hi, lo} : std::string{lo, hi};
  };
  return Utf16("[S]\nName=", big) + unit(0x041D) + unit(0x043E) + unit(0x0447) + unit(0x044C) +
         Utf16(" ", big) + unit(0xD83C) + unit(0xDFB0) + Utf16("\n", big);
}

// Each case must decode to kText, report the encoding and mark it came in, and encode back to the
// identical bytes, so a file is rewritten exactly as it was found.
TEST(TextEncodingTest, ReadsEachEncodingAndWritesItBackAsFound) {
  const struct {
    const char* label;
    std::string bytes;
    TextEncoding encoding;
    // Whether a byte order mark was seen; it goes back into EncodeText so the mark is written
    // again.
    bool mark;
    bool faithful;
  } cases[] = {
      {"UTF-8", kText, TextEncoding::Utf8, false, true},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + kText, TextEncoding::Utf8, true, true},
      {"UTF-16 little-endian", "\xFF\xFE" + Utf16Text(false), TextEncoding::Utf16LittleEndian, true,
       true},
      {"UTF-16 big-endian", "\xFE\xFF" + Utf16Text(true), TextEncoding::Utf16BigEndian, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const DecodedText decoded = DecodeText(c.bytes);
    EXPECT_EQ(decoded.Encoding, c.encoding);
    EXPECT_EQ(decoded.ByteOrderMark, c.mark);
    EXPECT_EQ(decoded.Faithful, c.faithful);
    EXPECT_EQ(decoded.Text, kText);
    EXPECT_EQ(EncodeText(decoded.Text, decoded.Encoding, decoded.ByteOrderMark), c.bytes);
  }
}

// Every case decodes with Faithful false, and Text shows what reaches the reader: 8-bit input
// passes through unchanged, stray bytes and NULs included, while UTF-16 drops a trailing odd byte
// and turns a lone surrogate into the same three bytes ValidUtf8 puts in for a bad byte.
TEST(TextEncodingTest, BytesTheReaderMayNotUnderstandAreFlagged) {
  // Cases holding NUL bytes give an explicit length, since the literal would otherwise end at the
  // first NUL.
  const struct {
    const char* label;
    std::string bytes;
    std::string text;  // as read
  } cases[] = {
      {"a NUL byte", std::string("[S]\nA=1\n\0B=2\n", 13), std::string("[S]\nA=1\n\0B=2\n", 13)},
      {"Latin-1, not UTF-8",
       "[S]\nName=Pe\xF1"
       "a\n",
       "[S]\nName=Pe\xF1"
       "a\n"},
      {"an overlong UTF-8 form", "[S]\nA=\xC0\xAF\n", "[S]\nA=\xC0\xAF\n"},
      {"half a surrogate pair in UTF-16",
       std::string("\xFF\xFE"
                   "A\0\x3C\xD8"
                   "B\0",
                   8),
       "A\xEF\xBF\xBD"
       "B"},
      {"UTF-16 cut in the middle of a unit",
       std::string("\xFF\xFE"
                   "A\0B",
                   5),
       "A"},
      {"a NUL character in UTF-16",
       std::string("\xFF\xFE"
                   "A\0\0\0",
                   6),
       std::string("A\0", 2)},
      // Not guessed at: taken as 8-bit text with NUL bytes, as it is.
      {"UTF-16 without its mark", Utf16("[S]\n", false), Utf16("[S]\n", false)},
      {"a NUL byte first", std::string("\0\n[S]\n", 6), std::string("\0\n[S]\n", 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const DecodedText decoded = DecodeText(c.bytes);
    EXPECT_FALSE(decoded.Faithful);
    EXPECT_EQ(decoded.Text, c.text);
  }
}

}  // namespace
}  // namespace zorvani
