#pragma once
// The sound card, opened through SDL2_mixer for the life of this object: 44.1 kHz, signed 16-bit
// stereo, one mixing channel. When the machine has no usable audio device the object stays
// closed and everything that plays through it is silent.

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

  bool IsOpen() const { return open_; }
  // Why the device could not be opened (SDL's words); empty when it is open.
  const std::string& Error() const { return error_; }

 private:
  bool sdlAudio_ = false;
  bool open_ = false;
  std::string error_;
};

}  // namespace zorvani
