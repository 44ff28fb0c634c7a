/*
 * Checks a byte buffer against the Standard MIDI File layout. It reads the big-endian header chunk
 * and checks its format, track count and division. It then walks the chunks after the header until
 * it has counted as many "MTrk" chunks as the header declares, making sure each chunk's stated
 * length fits inside the buffer.
 */
#include "MidiFile.h"

#include <cstring>

namespace zorvani {
namespace {

constexpr std::size_t kChunkHeader = 8;  // four-letter type and 32-bit length

std::uint32_t Read32(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
         std::uint32_t{at[3]};
}

std::uint16_t Read16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

}  // namespace

std::string CheckMidiFile(const std::vector<std::uint8_t>& bytes) {
  const std::size_t size = bytes.size();
  // Fourteen bytes cover the chunk header plus the three 16-bit fields read below, so those reads
  // stay inside the buffer.
  if (size < kChunkHeader + 6 || std::memcmp(bytes.data(), "MThd", 4) != 0) {
    return "Not a Standard MIDI file";
  }
  const std::uint32_t headerLength = Read32(&bytes[4]);
  // `size` is at least 14 here, so `size - kChunkHeader` cannot wrap.
  if (headerLength < 6 || headerLength > size - kChunkHeader) return "Damaged MIDI file header";
  const std::uint16_t format = Read16(&bytes[8]);
  const std::uint16_t tracks = Read16(&bytes[10]);
  const std::uint16_t division = Read16(&bytes[12]);
  if (format > 2) return "Unknown MIDI file format " + std::to_string(format);
  if (tracks == 0) return "No tracks in the MIDI file";
  if (division == 0) return "Damaged MIDI file header";

  std::size_t at = kChunkHeader + headerLength;
  int found = 0;
  while (found < tracks) {
    // `at` never passes `size`: it starts at the end of the checked header, and each step adds a
    // length checked to fit. So this subtraction cannot wrap either.
    if (size - at < kChunkHeader) {
      return "MIDI file ends before track " + std::to_string(found + 1);
    }
    const std::uint32_t length = Read32(&bytes[at + 4]);
    if (length > size - at - kChunkHeader) {
      return "MIDI file ends inside track " + std::to_string(found + 1);
    }
    // Chunks of other types may sit between the tracks and are skipped, as the format allows.
    if (std::memcmp(&bytes[at], "MTrk", 4) == 0) ++found;
    at += kChunkHeader + length;
  }
  return {};
}

}  // namespace zorvani
