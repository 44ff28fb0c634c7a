/*
 * Plays MIDI tracks through a render thread that runs ahead of the music's own output stream. Open
 * reads and checks the file, builds the synthesizer with its soundfont on the first track only,
 * and loads the track. Play quiets both sides, then wakes or starts the render thread and opens
 * the output. The render thread (RenderAhead) renders pieces into stream_ while it holds
 * renderMutex_, and the output's Fill pulls from it. Park, guarded by parked_ and renderMutex_, is
 * how the window thread takes stream_, upsampler_ and the synthesizer back before it changes them.
 */
#include "FluidMusicPlayer.h"

#include <algorithm>
#include <cmath>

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

// The output stream is always stereo, so the render buffers hold two samples per frame.
constexpr int kChannels = AudioDevice::kChannels;
// Rendered at a time (device frames, about 12 ms): how closely the end of a track is placed.
constexpr int kPieceFrames = 512;

// Milliseconds to device frames: Frames(400) is 17640 and Frames(200) is 8820.
constexpr int Frames(int ms) {
  return AudioDevice::kFrequency * ms / 1000;
}

SynthSettings GameSynthSettings() {
  SynthSettings settings;
  // The synthesizer renders at 22050 Hz, which halves its work.
  settings.sampleRate = AudioDevice::kFrequency / 2;  // doubled again by HalfBandUpsampler
  return settings;
}

// Scales to 16-bit and clamps before rounding, so an overshoot of 1.2 gives 32767 instead of
// wrapping.
std::int16_t ToSample(float value) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(value * 32767.0f, -32768.0f, 32767.0f)));
}

}  // namespace

// Each buffer holds one piece: 256 synth frames, or 512 floats, before upsampling, and 1024 floats
// after.
FluidMusicPlayer::FluidMusicPlayer(const AudioDevice& device, std::string soundfont)
    : device_(device),
      soundfont_(std::move(soundfont)),
      synthFrames_(static_cast<std::size_t>(kPieceFrames / 2 * kChannels)),
      deviceFrames_(static_cast<std::size_t>(kPieceFrames * kChannels)),
      stream_(Frames(kAheadMs), Frames(kLowMs), kPieceFrames) {}

// Closing the output first stops Fill from calling the thread, and parking waits out any
// rendering, so the thread can then go.
FluidMusicPlayer::~FluidMusicPlayer() {
  output_.Close();
  Park();
  thread_.reset();
}

std::string FluidMusicPlayer::FindSoundfont() {
  for (const char* path : kSoundfonts) {
    if (FileExists(path)) return path;
  }
  return {};
}

std::string FluidMusicPlayer::Open(const std::string& path) {
  Close();
  // A closed device plays nothing and reports nothing.
  if (!device_.IsOpen()) return {};
  const FileBytes file = ReadWholeFile(path, kLargestMusicFile);
  if (!file.error.empty()) return file.error;
  if (const std::string problem = CheckMidiFile(file.bytes); !problem.empty()) {
    return problem + ": " + path;
  }
  if (!synth_) {
    const std::string font = soundfont_.empty() ? FindSoundfont() : soundfont_;
    if (font.empty()) return "No General MIDI soundfont is installed (timgm6mb-soundfont)";
    synth_ = std::make_unique<MusicSynth>(font, GameSynthSettings());
  }
  // A failed start drops the synthesizer, so the next Open loads the soundfont again.
  if (std::string error = synth_->Start(); !error.empty()) {
    synth_.reset();
    return error;
  }
  // The render thread reads the synthesizer only while it holds this mutex.
  const std::lock_guard lock(renderMutex_);
  if (!synth_->Load(file.bytes)) return "The MIDI player cannot take the file: " + path;
  return {};
}

// Both readers of stream_ and upsampler_ are stopped before they are reset, and ended_ is only
// replaced while the output is closed.
void FluidMusicPlayer::Play(std::function<void()> ended) {
  if (!synth_ || !synth_->HasTrack()) return;
  output_.Close();
  Park();
  stream_.Reset();
  upsampler_.Reset();
  ended_ = std::move(ended);
  // Cleared before waking, or RenderAhead would return at once.
  parked_.store(false);
  if (thread_) {
    thread_->Wake();
  } else {
    thread_ = std::make_unique<RenderThread>([this] { RenderAhead(); });
  }
  output_.Open(&FluidMusicPlayer::Fill, this);
}

void FluidMusicPlayer::Close() {
  output_.Close();
  Park();
  ended_ = nullptr;
  if (synth_) {
    const std::lock_guard lock(renderMutex_);
    synth_->Unload();
  }
}

void FluidMusicPlayer::Release() {
  Close();
  // Parked: the rendering thread renders nothing until the next Play, which starts a new one.
  thread_.reset();
  {
    const std::lock_guard lock(renderMutex_);
    synth_.reset();
  }
#ifdef __GLIBC__
  // The soundfont's tables were megabytes of small blocks; give the pages back.
  malloc_trim(0);
#endif
}

void FluidMusicPlayer::Park() {
  // The empty lock only waits until the render thread lets the mutex go.
  parked_.store(true);
  // Waits for a filling under way, which stops at its next piece.
  const std::lock_guard lock(renderMutex_);
}

void FluidMusicPlayer::RenderAhead() {
  const std::lock_guard lock(renderMutex_);
  // A Park that took the mutex first leaves nothing to render.
  if (parked_.load()) return;
  stream_.Fill([this](std::int16_t* out, int frames) { return RenderPiece(out, frames); },
               parked_);
}

bool FluidMusicPlayer::RenderPiece(std::int16_t* out, int frames) {
  const int synthFrames = frames / 2;
  const bool ended = synth_->Render(synthFrames_.data(), synthFrames);
  upsampler_.Process(synthFrames_.data(), synthFrames, deviceFrames_.data());
  for (int i = 0; i < frames * kChannels; ++i) {
    out[i] = ToSample(deviceFrames_[static_cast<std::size_t>(i)]);
  }
  return ended;
}

void FluidMusicPlayer::Fill(void* self, std::int16_t* out, int frames) {
  auto& me = *static_cast<FluidMusicPlayer*>(self);
  const MusicStream::Pulled pulled = me.stream_.Pull(out, frames);
  // The output stream calls this, so it only wakes the render thread and never renders itself.
  if (pulled.wantsMore) me.thread_->Wake();
  if (pulled.ended && me.ended_) me.ended_();
}

}  // namespace zorvani
