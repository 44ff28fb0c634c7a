#pragma once
// The encodings a settings file may be saved in by the editors players use: UTF-8 with or
// without a byte-order mark, and UTF-16 in either byte order with its mark. The game works on
// UTF-8 text and writes a file back in the encoding it was found in. UTF-16 without its mark is
// not guessed at: a guess from the first bytes would not survive a rewrite (a file whose first
// line is a NUL byte would be taken for UTF-16 once a line break follows it), so such a file is
// read as 8-bit text full of NUL bytes, and kept in a copy before it is rewritten.

#include <string>
#include <string_view>

namespace zorvani {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
  TextEncoding Encoding = TextEncoding::Utf8;
  bool ByteOrderMark = false;
  // UTF-8; from a UTF-8 file, its bytes as they are (after the mark), valid or not.
  std::string Text;
  // False when the reader is not sure it understands every byte: a NUL byte, a sequence that is
  // not valid in the encoding. Such a file is kept in a copy before the game first rewrites it.
  bool Faithful = true;
};

DecodedText DecodeText(std::string_view bytes);

// `text` (UTF-8; a byte that is not valid becomes U+FFFD in UTF-16) in `encoding`, with the
// mark when `byteOrderMark`. Decoding a faithful file and encoding it again gives its bytes back.
std::string EncodeText(std::string_view text, TextEncoding encoding, bool byteOrderMark);

}  // namespace zorvani
