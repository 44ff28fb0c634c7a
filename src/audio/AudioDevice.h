#pragma once
// The sound card, opened through SDL2_mixer for the life of this object: 44.1 kHz, signed 16-bit
// stereo, one mixing channel. When the machine has no usable audio device the object stays
// closed and everything that plays through it is silent. While nothing is to sound the device can
// rest (closed, so that no mixing thread wakes the machine every few milliseconds and the sound
// server may suspend the card) and wake again in the same format, so sounds held stay valid.
//
// A device can also be lost while it plays (the sound server restarted, the card unplugged): SDL
// reports it on its audio thread, the owner closes it (MarkLost) and tries Reopen until the
// sound server is back. Every opening after the first uses the audio driver that worked first.

#include <functional>
#include <mutex>
#include <string>

union SDL_Event;

namespace zorvani {

// How the desktop's mixer shows the game's stream; empty fields keep SDL's defaults.
struct StreamIdentity {
  std::string application;  // the application's and the stream's name
  std::string iconName;     // an icon of the desktop's theme
};

class AudioDevice {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;
  // Frames per mixing call, about 6 ms: a sound started waits at most this long to be mixed, and
  // the end of a track is noticed within it. Half the 512 of before takes 2 ms off the median
  // reel stop below and 4 ms off the worst. With a sound server the calls only copy and cost
  // nothing measurable (idle with music and the reel run at 1920 x 1080 on PipeWire: the same
  // within the runs' spread); only where the music cannot have a stream of its own (SDL's dummy
  // driver) and goes through this one do the twice as frequent calls cost 0.6 % of a core.
  static constexpr int kChunkFrames = 256;
  // How much the sound server holds of what was mixed (ServerBuffer.h). The music has a stream
  // of its own (MusicOutput), so this stream carries only the sound effects and its mixing calls
  // only copy: the buffer is chosen for promptness. It also sets the server's processing cycle:
  // PipeWire takes about a quarter of it, rounded down to a power of two, 512 frames at 48 kHz
  // for 45 ms, and 256 below 43 ms, a cycle a busy machine misses. Measured with PipeWire's
  // PulseAudio service and a recorder that leaves the cycle to the streams, 60 s of music with a
  // spin every few seconds, both cores kept busy by stress-ng --cpu 2, four runs: no hole in the
  // music, reel stops heard 35-37 ms after their call (median), 48.5-49.7 ms at worst (52.7 and
  // 53.5 ms with mixing calls of 512 frames).
  static constexpr int kServerBufferMs = 45;

  explicit AudioDevice(StreamIdentity identity = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Whether sound can be played now: open, and not resting or lost. Nothing of SDL2_mixer may be
  // called while it is closed.
  bool IsOpen() const { return open_; }
  bool IsResting() const { return resting_; }
  bool IsLost() const { return lost_; }
  // Why the device could not be opened (SDL's words); empty when it is open.
  const std::string& Error() const { return error_; }
  // The audio driver in use or last used ("pulseaudio", "alsa", ...); empty before any opening.
  const std::string& Driver() const { return driver_; }

  // Stops whatever plays and closes the device until Wake. No music may be hooked.
  void Rest();
  // Opens a resting device again. A device that cannot be opened again counts as lost.
  void Wake();

  // Called when the open device has gone away. Runs on SDL's audio thread: it must only hand
  // the news on. Set it before anything plays.
  void SetOnRemoved(std::function<void()> removed);
  // Closes a device that has gone away (no music may be hooked); Reopen brings it back.
  void MarkLost();
  // Tries to open a lost device again; true when it is open.
  bool Reopen();

 private:
  static int WatchEvents(void* self, SDL_Event* event);
  // Starts SDL's audio (the driver, its connection to the sound server) and the mixer.
  bool Open();
  // Closes the mixer and SDL's audio, so that the next opening starts afresh.
  void Close();

  bool sdlEvents_ = false;
  bool open_ = false;
  bool resting_ = false;
  bool lost_ = false;
  std::string error_;
  std::string driver_;
  std::mutex removedMutex_;
  std::function<void()> removed_;
};

}  // namespace zorvani
