#pragma once
// FluidSynth's synthesizer with its MIDI file player: one track at a time, rendered on demand as
// float stereo at the synthesizer's own rate. The player's clock runs on the samples rendered,
// so a track can be rendered ahead of the time it is heard, and the end of the track (its last
// event, not the moment its last voice has died away) is known to the rendered frame.
//
// Nothing here is thread-safe: one thread at a time may use it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace zorvani {

struct FluidDeleter {
  void operator()(fluid_settings_t* settings) const;
  void operator()(fluid_synth_t* synth) const;
  void operator()(fluid_player_t* player) const;
};

// How the music is synthesized; the defaults are the game's (see MusicSynth.cpp for the
// measurements behind them).
struct SynthSettings {
  int sampleRate = 22050;
  int polyphony = 32;
  bool cubicInterpolation = false;  // else linear
  bool reverb = true;
  bool chorus = true;
};

class MusicSynth {
 public:
  static constexpr int kChannels = 2;

  MusicSynth(std::string soundfont, SynthSettings settings);
  ~MusicSynth();
  MusicSynth(const MusicSynth&) = delete;
  MusicSynth& operator=(const MusicSynth&) = delete;

  const SynthSettings& Settings() const { return settings_; }

  // Starts the synthesizer and reads the soundfont, the first time; returns the error text.
  std::string Start();
  // Makes `midi` (a whole Standard MIDI file, already checked) the track to play from its start.
  // Returns false when the player does not take it.
  bool Load(const std::vector<std::uint8_t>& midi);
  // Forgets the track and silences every voice.
  void Unload();
  bool HasTrack() const { return player_ != nullptr; }

  // Renders `frames` frames into `out` (interleaved stereo). Returns true once the track has
  // played past its last event (at the latest, in this block).
  bool Render(float* out, int frames);

 private:
  std::string soundfont_;
  SynthSettings settings_;
  std::unique_ptr<fluid_settings_t, FluidDeleter> fluidSettings_;
  std::unique_ptr<fluid_synth_t, FluidDeleter> synth_;
  std::unique_ptr<fluid_player_t, FluidDeleter> player_;
  int totalTicks_ = 0;
};

}  // namespace zorvani
