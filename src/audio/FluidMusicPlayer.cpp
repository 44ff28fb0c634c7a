#include "FluidMusicPlayer.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "FileSearch.h"
#include "MidiFile.h"
#include "WholeFile.h"

namespace zorvani {
namespace {

// Where Debian's timgm6mb-soundfont puts its file, then the General MIDI alternatives that
// packages register for any soundfont.
constexpr const char* kSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

// The tracks are written at modest velocities; this brings them to a level that sits under the
// sound effects without clipping when every part plays.
constexpr double kSynthGain = 0.5;
// The tracks sound at most about a hundred voices at once; 128 leaves room and keeps the voice
// pool at half the library's default.
constexpr int kPolyphony = 128;

}  // namespace

void FluidDeleter::operator()(fluid_settings_t* settings) const {
  delete_fluid_settings(settings);
}
void FluidDeleter::operator()(fluid_synth_t* synth) const {
  delete_fluid_synth(synth);
}
void FluidDeleter::operator()(fluid_player_t* player) const {
  delete_fluid_player(player);
}

FluidMusicPlayer::FluidMusicPlayer(const AudioDevice& device, std::string soundfont)
    : device_(device), soundfont_(std::move(soundfont)) {}

FluidMusicPlayer::~FluidMusicPlayer() {
  Unhook();
}

std::string FluidMusicPlayer::FindSoundfont() {
  for (const char* path : kSoundfonts) {
    if (FileExists(path)) return path;
  }
  return {};
}

std::string FluidMusicPlayer::StartSynth() {
  if (synth_) return {};
  const std::string font = soundfont_.empty() ? FindSoundfont() : soundfont_;
  if (font.empty()) return "No General MIDI soundfont is installed (timgm6mb-soundfont)";
  settings_.reset(new_fluid_settings());
  if (!settings_) return "The MIDI synthesizer cannot start";
  fluid_settings_setnum(settings_.get(), "synth.sample-rate", AudioDevice::kFrequency);
  fluid_settings_setnum(settings_.get(), "synth.gain", kSynthGain);
  fluid_settings_setint(settings_.get(), "synth.polyphony", kPolyphony);
  // Only the instruments the tracks choose are read from the soundfont, when they choose them: a
  // few hundred kilobytes instead of the whole 6 MB sample pool.
  fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
  synth_.reset(new_fluid_synth(settings_.get()));
  if (!synth_) return "The MIDI synthesizer cannot start";
  if (fluid_synth_sfload(synth_.get(), font.c_str(), 1) == FLUID_FAILED) {
    synth_.reset();
    return "Cannot load the soundfont " + font;
  }
#ifdef __GLIBC__
  // Reading the soundfont's tables leaves megabytes of freed buffers in the heap; give them back.
  malloc_trim(0);
#endif
  return {};
}

std::string FluidMusicPlayer::Open(const std::string& path) {
  Close();
  if (!device_.IsOpen()) return {};
  const FileBytes file = ReadWholeFile(path, kLargestMusicFile);
  if (!file.error.empty()) return file.error;
  if (const std::string problem = CheckMidiFile(file.bytes); !problem.empty()) {
    return problem + ": " + path;
  }
  if (std::string error = StartSynth(); !error.empty()) return error;
  player_.reset(new_fluid_player(synth_.get()));
  // The player keeps its own copy of the file's bytes.
  if (!player_ ||
      fluid_player_add_mem(player_.get(), file.bytes.data(), file.bytes.size()) != FLUID_OK) {
    player_.reset();
    return "The MIDI player cannot take the file: " + path;
  }
  return {};
}

void FluidMusicPlayer::Play(std::function<void()> ended) {
  if (!player_) return;
  Unhook();
  ended_ = std::move(ended);
  endReported_ = false;
  totalTicks_ = 0;
  fluid_player_play(player_.get());
  Hook();
}

void FluidMusicPlayer::Close() {
  Unhook();
  player_.reset();
  ended_ = nullptr;
  // Cuts the voices still sounding and clears what the track set on the channels.
  if (synth_) fluid_synth_system_reset(synth_.get());
}

void FluidMusicPlayer::Hook() {
  Mix_HookMusic(&FluidMusicPlayer::Render, this);
  hooked_ = true;
}

void FluidMusicPlayer::Unhook() {
  // Mix_HookMusic takes the mixer's lock: once it returns, Render is not running and will not
  // run again until it is hooked once more.
  if (hooked_) Mix_HookMusic(nullptr, nullptr);
  hooked_ = false;
}

void FluidMusicPlayer::Render(void* self, std::uint8_t* stream, int length) {
  auto& me = *static_cast<FluidMusicPlayer*>(self);
  const int frames = length / static_cast<int>(AudioDevice::kChannels * sizeof(std::int16_t));
  // Rendering also advances the file player, whose clock runs on the synthesizer's samples.
  fluid_synth_write_s16(me.synth_.get(), frames, stream, 0, 2, stream, 1, 2);
  if (me.endReported_ || !me.player_) return;

  fluid_player_t* player = me.player_.get();
  // The length is known once the player has loaded the file, inside the first rendering.
  if (me.totalTicks_ == 0) me.totalTicks_ = fluid_player_get_total_ticks(player);
  // The player's own DONE comes only after the last voices have faded plus a grace period; the
  // track's end is when its position passes the last event.
  const bool atEnd =
      (me.totalTicks_ > 0 && fluid_player_get_current_tick(player) >= me.totalTicks_) ||
      fluid_player_get_status(player) == FLUID_PLAYER_DONE;
  if (atEnd) {
    me.endReported_ = true;
    if (me.ended_) me.ended_();
  }
}

}  // namespace zorvani
