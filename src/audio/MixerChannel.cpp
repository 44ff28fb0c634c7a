#include "MixerChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zorvani {
namespace {

constexpr int kChannel = 0;
constexpr Uint32 kPollMs = 2;
// How long past a sound's own length WaitUntilSilent trusts the device before giving up, so that
// a stalled device cannot hold the game forever.
constexpr Uint32 kWaitSlackMs = 2000;

std::size_t Index(HeldSound which) {
  return static_cast<std::size_t>(which);
}

}  // namespace

void ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

MixerChannel::~MixerChannel() {
  if (device_.IsOpen()) Mix_HaltChannel(kChannel);
}

std::string MixerChannel::Hold(HeldSound which, const std::vector<std::uint8_t>& wav) {
  if (playing_ == held_[Index(which)].get()) playing_ = nullptr;
  held_[Index(which)].reset();
  if (!device_.IsOpen()) return {};
  SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (source == nullptr) return SDL_GetError();
  held_[Index(which)].reset(Mix_LoadWAV_RW(source, 1));
  if (!held_[Index(which)]) return Mix_GetError();
  return {};
}

void MixerChannel::PlayHeld(HeldSound which) {
  if (!device_.IsOpen()) return;
  if (Mix_Chunk* chunk = held_[Index(which)].get()) Start(chunk);
}

void MixerChannel::PlayFile(const std::string& path) {
  if (!device_.IsOpen()) return;
  ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) {
    // A sound that cannot be read still ends the one playing, as any new sound would, so that
    // nobody waits on a sound that was not asked for.
    Mix_HaltChannel(kChannel);
    playing_ = nullptr;
    fromFile_.reset();
    return;
  }
  Start(chunk.get());
  // The previous file's sound has just been cut off by this one, so it can go.
  fromFile_ = std::move(chunk);
}

void MixerChannel::Start(Mix_Chunk* chunk) {
  // Playing on a fixed channel ends whatever that channel was playing.
  if (Mix_PlayChannel(kChannel, chunk, 0) == kChannel) {
    playing_ = chunk;
  } else {
    playing_ = nullptr;
  }
}

bool MixerChannel::IsPlaying() const {
  return device_.IsOpen() && playing_ != nullptr && Mix_Playing(kChannel) != 0;
}

void MixerChannel::WaitUntilSilent() {
  if (!device_.IsOpen() || playing_ == nullptr) return;
  int frequency = AudioDevice::kFrequency;
  Uint16 format = 0;
  int channels = AudioDevice::kChannels;
  Mix_QuerySpec(&frequency, &format, &channels);
  const auto bytesPerSecond = static_cast<Uint64>(frequency) * static_cast<Uint64>(channels) *
                              (SDL_AUDIO_BITSIZE(format) / 8u);
  const auto lengthMs = static_cast<Uint32>(Uint64{playing_->alen} * 1000u / bytesPerSecond);
  const Uint64 deadline = SDL_GetTicks64() + lengthMs + kWaitSlackMs;
  while (Mix_Playing(kChannel) != 0 && SDL_GetTicks64() < deadline) SDL_Delay(kPollMs);
}

}  // namespace zorvani
