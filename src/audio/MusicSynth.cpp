#include "MusicSynth.h"

#include <fluidsynth.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorvani {
namespace {

// The tracks are written at modest velocities; this brings them to a level that sits under the
// sound effects without clipping when every part plays.
constexpr double kSynthGain = 0.5;

}  // namespace

// What the music costs, measured by rendering our tracks offline (a minute each, one core of the
// two-core build machine): the synthesizer's work grows with the voices sounding times the rate.
// - At 44.1 kHz with cubic interpolation: 2.0 to 2.8 % of a core; reverb and chorus are about a
//   tenth of it, all the rest is voices. Half the rate halves it.
// - Up to 100 voices sound at once, 57 to 72 on average in the busiest tracks, almost all of them
//   the ride cymbal's hits ringing out beneath the next ones: FluidSynth protects percussion from
//   voice stealing by default. Without that protection the quietest released voices go first;
//   against unlimited voices the rendering differs by -23 to -31 dB (energy) with 48 voices and
//   by -23 to -25 dB with 32, less than switching the chorus off changes it (-16 to -18 dB); the
//   tracks that never need more than 32 not at all. At 22.05 kHz with linear interpolation, 32
//   voices cost 0.46 % of a core, 48 voices 0.64 %, unlimited 0.83 to 1.03 %.
// - Linear interpolation instead of cubic saves a fifth of what is left; at 22.05 kHz with linear
//   interpolation it differs from cubic by -32 dB, mostly above what the upsampler passes.
// Reverb and chorus stay: the tracks ask for them, and at this rate they cost under 2 %.

void FluidDeleter::operator()(fluid_settings_t* settings) const {
  delete_fluid_settings(settings);
}
void FluidDeleter::operator()(fluid_synth_t* synth) const {
  delete_fluid_synth(synth);
}
void FluidDeleter::operator()(fluid_player_t* player) const {
  delete_fluid_player(player);
}

MusicSynth::MusicSynth(std::string soundfont, SynthSettings settings)
    : soundfont_(std::move(soundfont)), settings_(settings) {}

MusicSynth::~MusicSynth() {
  // The player goes before the synthesizer it plays on.
  player_.reset();
}

std::string MusicSynth::Start() {
  if (synth_) return {};
  fluidSettings_.reset(new_fluid_settings());
  if (!fluidSettings_) return "The MIDI synthesizer cannot start";
  fluid_settings_t* s = fluidSettings_.get();
  fluid_settings_setnum(s, "synth.sample-rate", settings_.sampleRate);
  fluid_settings_setnum(s, "synth.gain", kSynthGain);
  fluid_settings_setint(s, "synth.polyphony", settings_.polyphony);
  // A ringing cymbal is the first to go when voices run short, not a held chord.
  fluid_settings_setnum(s, "synth.overflow.percussion", 0);
  fluid_settings_setint(s, "synth.reverb.active", settings_.reverb ? 1 : 0);
  fluid_settings_setint(s, "synth.chorus.active", settings_.chorus ? 1 : 0);
  // One thread at a time renders or changes the track: no locking inside the synthesizer.
  fluid_settings_setint(s, "synth.threadsafe-api", 0);
  // Only the instruments the tracks choose are read from the soundfont, when they choose them: a
  // few hundred kilobytes instead of the whole 6 MB sample pool.
  fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
  synth_.reset(new_fluid_synth(s));
  if (!synth_) return "The MIDI synthesizer cannot start";
  fluid_synth_set_interp_method(synth_.get(), -1,
                                settings_.cubicInterpolation ? FLUID_INTERP_4THORDER
                                                             : FLUID_INTERP_LINEAR);
  if (fluid_synth_sfload(synth_.get(), soundfont_.c_str(), 1) == FLUID_FAILED) {
    synth_.reset();
    return "Cannot load the soundfont " + soundfont_;
  }
#ifdef __GLIBC__
  // Reading the soundfont's tables leaves megabytes of freed buffers in the heap; give them back.
  malloc_trim(0);
#endif
  return {};
}

bool MusicSynth::Load(const std::vector<std::uint8_t>& midi) {
  Unload();
  if (!synth_) return false;
  player_.reset(new_fluid_player(synth_.get()));
  // The player keeps its own copy of the file's bytes.
  if (!player_ || fluid_player_add_mem(player_.get(), midi.data(), midi.size()) != FLUID_OK) {
    player_.reset();
    return false;
  }
  totalTicks_ = 0;
  fluid_player_play(player_.get());
  return true;
}

void MusicSynth::Unload() {
  player_.reset();
  // Cuts the voices still sounding and clears what the track set on the channels.
  if (synth_) fluid_synth_system_reset(synth_.get());
}

bool MusicSynth::Render(float* out, int frames) {
  if (!synth_) {
    std::fill(out, out + frames * kChannels, 0.0f);
    return false;
  }
  // Rendering also advances the file player, whose clock runs on the synthesizer's samples.
  fluid_synth_write_float(synth_.get(), frames, out, 0, kChannels, out, 1, kChannels);
  if (!player_) return false;
  fluid_player_t* player = player_.get();
  // The length is known once the player has loaded the file, inside the first rendering.
  if (totalTicks_ == 0) totalTicks_ = fluid_player_get_total_ticks(player);
  // The player's own DONE comes only after the last voices have faded plus a grace period; the
  // track's end is when its position passes the last event.
  return (totalTicks_ > 0 && fluid_player_get_current_tick(player) >= totalTicks_) ||
         fluid_player_get_status(player) == FLUID_PLAYER_DONE;
}

}  // namespace zorvani
