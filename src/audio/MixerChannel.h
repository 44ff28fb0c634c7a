#pragma once
// The sound channel on SDL2_mixer's channel 0. Silent while the audio device is closed or resting.

#include <array>
#include <memory>

#include "AudioDevice.h"
#include "SoundChannel.h"

struct Mix_Chunk;

namespace zorvani {

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const;
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

class MixerChannel : public SoundChannel {
 public:
  explicit MixerChannel(const AudioDevice& device) : device_(device) {}
  ~MixerChannel() override;

  std::string Hold(HeldSound which, const std::vector<std::uint8_t>& wav) override;
  void PlayHeld(HeldSound which) override;
  void PlayFile(const std::string& path) override;
  void WaitUntilSilent() override;
  bool IsPlaying() const override;

 private:
  void Start(Mix_Chunk* chunk);

  const AudioDevice& device_;
  std::array<ChunkPtr, 2> held_;
  ChunkPtr fromFile_;  // the last sound read from a file, kept while it may still be playing
  Mix_Chunk* playing_ = nullptr;
};

}  // namespace zorvani
