#pragma once
// The music's own stream to the sound server, beside the mixer's: a stream is only as prompt as
// the buffer the server holds for it, and only as safe from gaps. The sound effects want a short
// one (a reel stop sounds when its reel stops), the music a long one (a busy machine may hold the
// game back for a while without a gap in it): two streams, each with its own.
//
// Where a second stream cannot be opened (SDL's dummy driver, and any driver that opens only one
// device at a time), the music goes through the mixer's music hook instead, with the mixer's
// buffer. Open while a track plays; the fill function runs on the audio thread of the stream.

#include <cstdint>

namespace zorvani {

class MusicOutput {
 public:
  // Frames per call of the fill function, about 46 ms: the buffer is long anyway, and fewer
  // calls wake the machine less often.
  static constexpr int kCallFrames = 2048;
  // Measured with PipeWire's PulseAudio service on the two-core machine kept busy by
  // stress-ng --cpu 2 and other builds (load about 11), the music mixed with the sounds on one
  // stream: 50 ms left over a hundred 5 ms gaps a minute, 100 ms one. Twice that leaves a
  // margin; only the start of a track waits for it (the server clamps it to about 120 ms).
  static constexpr int kServerBufferMs = 200;

  // Writes `frames` 16-bit stereo frames at AudioDevice::kFrequency.
  using Fill = void (*)(void* user, std::int16_t* out, int frames);

  MusicOutput() = default;
  ~MusicOutput() { Close(); }
  MusicOutput(const MusicOutput&) = delete;
  MusicOutput& operator=(const MusicOutput&) = delete;

  // Opens the stream (or hooks into the mixer, which must be open) and starts calling `fill`.
  void Open(Fill fill, void* user);
  // Once it returns, `fill` is not running and is not called again.
  void Close();
  bool IsOpen() const { return device_ != 0 || hooked_; }
  // Whether the music has its own stream (else it is mixed with the sounds).
  bool OwnStream() const { return device_ != 0; }

 private:
  static void Callback(void* self, std::uint8_t* stream, int length);

  std::uint32_t device_ = 0;
  bool hooked_ = false;
  bool audioStarted_ = false;
  Fill fill_ = nullptr;
  void* user_ = nullptr;
};

}  // namespace zorvani
