#pragma once
// The game's single sound channel: starting a sound ends the one playing. Two sounds are held in
// memory for the quick repeats of the reel stops and the count-up; the others are read from their
// files each time they play.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvani {

enum class HeldSound { ReelStop, Count };

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;

  // Keeps `wav` (the bytes of a whole WAV file) ready to play. Returns the decoder's error text,
  // empty when the sound is ready or when there is no device to play it on.
  virtual std::string Hold(HeldSound which, const std::vector<std::uint8_t>& wav) = 0;
  // Starts a held sound; one that was never held successfully plays nothing.
  virtual void PlayHeld(HeldSound which) = 0;
  // Reads and starts a WAV file; a file that cannot be read or decoded plays nothing and ends
  // the sound that was playing.
  virtual void PlayFile(const std::string& path) = 0;
  // Returns when the channel has fallen silent.
  virtual void WaitUntilSilent() = 0;
  // Whether a sound is still playing.
  virtual bool IsPlaying() const = 0;
};

}  // namespace zorvani
