#pragma once
// MIDI music: FluidSynth renders each track at half the device's rate, ahead of time, on a thread
// of low priority (MusicStream, RenderThread); the music's own stream to the sound server
// (MusicOutput) only copies what is ready.
// The end of a track is told when its last event is heard, not seconds later when the last
// voices have died away. The soundfont is loaded once, when the first track is opened.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AudioDevice.h"
#include "HalfBandUpsampler.h"
#include "MusicOutput.h"
#include "MusicPlayer.h"
#include "MusicStream.h"
#include "MusicSynth.h"
#include "RenderThread.h"

namespace zorvani {

class FluidMusicPlayer : public MusicPlayer {
 public:
  // How much music is rendered ahead: a busy machine may hold the rendering thread back this
  // long without a gap in the music. It is filled again once it has run down to kLowMs.
  static constexpr int kAheadMs = 400;
  static constexpr int kLowMs = 200;

  // With `soundfont` empty the machine's General MIDI soundfont is looked up (FindSoundfont).
  explicit FluidMusicPlayer(const AudioDevice& device, std::string soundfont = {});
  ~FluidMusicPlayer() override;
  FluidMusicPlayer(const FluidMusicPlayer&) = delete;
  FluidMusicPlayer& operator=(const FluidMusicPlayer&) = delete;

  std::string Open(const std::string& path) override;
  void Play(std::function<void()> ended) override;
  void Close() override;
  void Release() override;
  // Whether the synthesizer and its soundfont are in memory.
  bool HoldsSynthesizer() const { return synth_ != nullptr; }

  // The installed General MIDI soundfont (TimGM6mb first, the music is voiced for it), or empty.
  static std::string FindSoundfont();

 private:
  // The music stream's fill function, on its SDL audio thread.
  static void Fill(void* self, std::int16_t* out, int frames);
  // On the rendering thread.
  void RenderAhead();
  bool RenderPiece(std::int16_t* out, int frames);
  // Returns once the rendering thread has put the track down; it renders nothing until Play.
  void Park();

  const AudioDevice& device_;
  std::string soundfont_;
  std::unique_ptr<MusicSynth> synth_;

  // The rendering thread's, while it holds renderMutex_; the window thread's while parked.
  std::mutex renderMutex_;
  std::atomic<bool> parked_{true};
  HalfBandUpsampler upsampler_;
  std::vector<float> synthFrames_;
  std::vector<float> deviceFrames_;
  MusicStream stream_;

  // Changed only while the output is closed.
  std::function<void()> ended_;

  std::unique_ptr<RenderThread> thread_;  // started with the first track
  MusicOutput output_;  // closed first: it reads everything above
};

}  // namespace zorvani
