#pragma once
// The sound card, opened through SDL2_mixer for the life of this object: 44.1 kHz, signed 16-bit
// stereo, one mixing channel. When the machine has no usable audio device the object stays
// closed and everything that plays through it is silent. While nothing is to sound the device can
// rest (closed, so that no mixing thread wakes the machine every few milliseconds and the sound
// server may suspend the card) and wake again in the same format, so sounds held stay valid.

#include <string>

namespace zorvani {

class AudioDevice {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;
  // Frames per mixing call: about 23 ms, which bounds how late the end of a track is noticed.
  static constexpr int kChunkFrames = 1024;

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Whether sound can be played now: open, and not resting. Nothing of SDL2_mixer may be called
  // while it is closed.
  bool IsOpen() const { return open_; }
  bool IsResting() const { return resting_; }
  // Why the device could not be opened (SDL's words); empty when it is open.
  const std::string& Error() const { return error_; }

  // Stops whatever plays and closes the device until Wake. No music may be hooked.
  void Rest();
  // Opens a resting device again; a device that cannot be opened again leaves the game silent.
  void Wake();

 private:
  void Open();
  void Close();

  bool sdlAudio_ = false;
  bool open_ = false;
  bool resting_ = false;
  std::string error_;
};

}  // namespace zorvani
