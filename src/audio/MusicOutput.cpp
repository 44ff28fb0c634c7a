#include "MusicOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "AudioDevice.h"
#include "ServerBuffer.h"

namespace zorvani {

void MusicOutput::Open(Fill fill, void* user) {
  Close();
  fill_ = fill;
  user_ = user;
  // SDL counts the starts of its audio: the mixer's device keeps its own.
  audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_AudioSpec want{};
  want.freq = AudioDevice::kFrequency;
  want.format = AUDIO_S16SYS;
  want.channels = AudioDevice::kChannels;
  want.samples = kCallFrames;
  want.callback = &MusicOutput::Callback;
  want.userdata = this;
  AskServerBuffer(kServerBufferMs);
  SDL_AudioSpec have{};
  device_ = audioStarted_ ? SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0) : 0;
  if (device_ != 0) {
    SDL_PauseAudioDevice(device_, 0);
    return;
  }
  Close();
  Mix_HookMusic(&MusicOutput::Callback, this);
  hooked_ = true;
}

void MusicOutput::Close() {
  // Mix_HookMusic takes the mixer's lock: once it returns, the hook is not running and will not
  // run again.
  if (hooked_) Mix_HookMusic(nullptr, nullptr);
  hooked_ = false;
  // Waits for the device's thread to end.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
}

void MusicOutput::Callback(void* self, std::uint8_t* stream, int length) {
  auto& me = *static_cast<MusicOutput*>(self);
  const int frames = length / static_cast<int>(AudioDevice::kChannels * sizeof(std::int16_t));
  // SDL's buffer is aligned for its samples.
  me.fill_(me.user_, reinterpret_cast<std::int16_t*>(stream), frames);
}

}  // namespace zorvani
