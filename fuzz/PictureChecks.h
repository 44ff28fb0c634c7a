#pragma once
// The rules the picture path keeps for any bytes at all, shared by the libFuzzer target
// (PictureFuzzer.cpp) and the test that replays the picture corpus in every test run.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zorvani::fuzz {

// Decodes `data` as a JPEG, then loads it as a skin's replacement file and prepares the reel
// artwork for a screen, as the game does at start-up. The file it replaces and the screen width
// are chosen from the input's size. Returns the first broken rule, or an empty string.
std::string CheckPicture(const uint8_t* data, size_t size);

}  // namespace zorvani::fuzz
