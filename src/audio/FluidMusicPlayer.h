#pragma once
// MIDI music: FluidSynth's file player and synthesizer render straight into SDL2_mixer's music
// stream, so the player's position is known at every mixing call and the end of a track is
// noticed within one call (a few milliseconds) of its last tick, not seconds later when the last
// voices have died away. The soundfont is loaded once, when the first track is opened.

#include <cstdint>
#include <memory>

#include "AudioDevice.h"
#include "MusicPlayer.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace zorvani {

struct FluidDeleter {
  void operator()(fluid_settings_t* settings) const;
  void operator()(fluid_synth_t* synth) const;
  void operator()(fluid_player_t* player) const;
};

class FluidMusicPlayer : public MusicPlayer {
 public:
  // With `soundfont` empty the machine's General MIDI soundfont is looked up (FindSoundfont).
  explicit FluidMusicPlayer(const AudioDevice& device, std::string soundfont = {});
  ~FluidMusicPlayer() override;
  FluidMusicPlayer(const FluidMusicPlayer&) = delete;
  FluidMusicPlayer& operator=(const FluidMusicPlayer&) = delete;

  std::string Open(const std::string& path) override;
  void Play(std::function<void()> ended) override;
  void Close() override;

  // The installed General MIDI soundfont (TimGM6mb first, the music is voiced for it), or empty.
  static std::string FindSoundfont();

 private:
  static void Render(void* self, std::uint8_t* stream, int length);
  std::string StartSynth();
  void Hook();
  void Unhook();

  const AudioDevice& device_;
  std::string soundfont_;
  std::unique_ptr<fluid_settings_t, FluidDeleter> settings_;
  std::unique_ptr<fluid_synth_t, FluidDeleter> synth_;
  std::unique_ptr<fluid_player_t, FluidDeleter> player_;
  bool hooked_ = false;

  // Read and written by Render on the audio thread; everything else changes them only while
  // Render is unhooked from the mixer.
  std::function<void()> ended_;
  bool endReported_ = false;
  int totalTicks_ = 0;
};

}  // namespace zorvani
