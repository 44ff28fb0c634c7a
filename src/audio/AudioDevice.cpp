#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zorvani {

AudioDevice::AudioDevice() {
  // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads here, and the
  // program could no longer be stopped by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  sdlAudio_ = true;
  Open();
}

AudioDevice::~AudioDevice() {
  Close();
  if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
  // No format changes allowed: SDL converts for the card, so the music renderer can always
  // write 16-bit stereo at kFrequency, and sounds decoded before a rest play after it.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
    error_ = Mix_GetError();
    return;
  }
  error_.clear();
  open_ = true;
  Mix_AllocateChannels(1);
}

void AudioDevice::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  open_ = false;
}

void AudioDevice::Rest() {
  if (!open_) return;
  Close();
  resting_ = true;
}

void AudioDevice::Wake() {
  if (!resting_) return;
  resting_ = false;
  Open();
}

}  // namespace zorvani
