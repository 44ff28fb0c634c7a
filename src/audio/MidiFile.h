#pragma once
// A quick look at a Standard MIDI File before it is handed to the synthesizer, which would
// otherwise only complain on the audio thread once playing has begun.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvani {

// Empty when `bytes` hold a well-formed Standard MIDI File (header and every track chunk in
// place), else what is wrong with them, e.g. "Not a Standard MIDI file".
std::string CheckMidiFile(const std::vector<std::uint8_t>& bytes);

}  // namespace zorvani
