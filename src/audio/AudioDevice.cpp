#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "ServerBuffer.h"

namespace zorvani {

AudioDevice::AudioDevice(StreamIdentity identity) {
  // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads here, and the
  // program could no longer be stopped by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!identity.application.empty()) {
    SDL_SetHint(SDL_HINT_APP_NAME, identity.application.c_str());
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, identity.application.c_str());
  }
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
  // SDL's PulseAudio driver passes neither an icon nor (in SDL 2.26) the role; libpulse adds
  // every PULSE_PROP_<key> of the environment to its client's properties, which the server
  // gives the client's streams. A value the player set already stays.
  setenv("PULSE_PROP_media.role", "game", 0);
  if (!identity.iconName.empty()) {
    setenv("PULSE_PROP_application.icon_name", identity.iconName.c_str(), 0);
  }
  // The removal of an open device reaches us through SDL's event queue, which lives as long as
  // this object, across the restarts of SDL's audio. Nobody reads the queue: the watch sees each
  // event as it is pushed, and the queue is emptied at each opening.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
    sdlEvents_ = true;
    SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    SDL_AddEventWatch(&AudioDevice::WatchEvents, this);
  }
  Open();
}

AudioDevice::~AudioDevice() {
  Close();
  if (sdlEvents_) {
    SDL_DelEventWatch(&AudioDevice::WatchEvents, this);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
}

int AudioDevice::WatchEvents(void* self, SDL_Event* event) {
  if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0) {
    auto& me = *static_cast<AudioDevice*>(self);
    const std::lock_guard lock(me.removedMutex_);
    if (me.removed_) me.removed_();
  }
  return 1;
}

void AudioDevice::SetOnRemoved(std::function<void()> removed) {
  const std::lock_guard lock(removedMutex_);
  removed_ = std::move(removed);
}

bool AudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  if (sdlEvents_) SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
  AskServerBuffer(kServerBufferMs);
  // No format changes allowed: SDL converts for the card, so sounds decoded before a rest play
  // after it.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
    error_ = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  error_.clear();
  open_ = true;
  Mix_AllocateChannels(1);
  if (driver_.empty()) {
    if (const char* driver = SDL_GetCurrentAudioDriver()) driver_ = driver;
    // Once a driver has worked, a later opening waits for its sound server rather than falling
    // back to another driver (which could take the card from that server). SDL_AUDIODRIVER in
    // the environment, when set, still decides.
    if (!driver_.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver_.c_str());
  }
  return true;
}

void AudioDevice::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  // A new start of SDL's audio is a new connection to the sound server: the old one may have
  // died with its server.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
  lost_ = !Open();
}

void AudioDevice::MarkLost() {
  if (!open_) return;
  Close();
  lost_ = true;
}

bool AudioDevice::Reopen() {
  if (!lost_) return open_;
  lost_ = !Open();
  return open_;
}

}  // namespace zorvani
