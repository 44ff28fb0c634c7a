// The look at a MIDI file before it goes to the synthesizer.

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "MidiFile.h"

namespace zorvani {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A header chunk announcing `tracks` tracks.
Bytes Header(std::uint8_t tracks, std::uint8_t format = 1) {
  // Fields follow the Standard MIDI File header: tag, a big-endian length of 6, format, track
  // count, then a division of 0x01E0, which is 480 ticks per quarter note. Only the low byte of
  // format and count is set, so both stay below 256.
  return Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, format, 0, tracks, 0x01, 0xE0};
}

// The declared length fills only the lowest byte of the big-endian size, and the body may be
// shorter than declared: Track(40, kEndOfTrack) claims 40 bytes but holds 4.
Bytes Track(std::uint8_t declaredLength, Bytes body = {}) {
  Bytes chunk{'M', 'T', 'r', 'k', 0, 0, 0, declaredLength};
  for (const std::uint8_t byte : body) chunk.push_back(byte);
  return chunk;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Delta time 0, then the end-of-track meta event FF 2F with zero length; its four bytes match the
// Track(4, ...) declarations.
const Bytes kEndOfTrack{0x00, 0xFF, 0x2F, 0x00};

TEST(MidiFileTest, TellsWhatIsWrong) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::string error;
  };
  const Case cases[] = {
      {"written by us", testing::NoteMidi(500), ""},
      {"two tracks", Join({Header(2), Track(4, kEndOfTrack), Track(4, kEndOfTrack)}), ""},
      {"foreign chunk between tracks",
       Join({Header(1), Bytes{'X', 'y', 'z', 'w', 0, 0, 0, 1, 9}, Track(4, kEndOfTrack)}), ""},
      {"empty file", {}, "Not a Standard MIDI file"},
      {"a WAV file", testing::ToneWav(5), "Not a Standard MIDI file"},
      {"header only", Header(1), "MIDI file ends before track 1"},
      {"second track missing", Join({Header(2), Track(4, kEndOfTrack)}),
       "MIDI file ends before track 2"},
      {"track cut short", Join({Header(1), Track(40, kEndOfTrack)}),
       "MIDI file ends inside track 1"},
      {"no tracks", Header(0), "No tracks in the MIDI file"},
      {"format 3", Join({Header(1, 3), Track(4, kEndOfTrack)}), "Unknown MIDI file format 3"},
  };
  // An empty string means the file is accepted.
  for (const Case& c : cases) EXPECT_EQ(CheckMidiFile(c.bytes), c.error) << c.name;
}

}  // namespace
}  // namespace zorvani
