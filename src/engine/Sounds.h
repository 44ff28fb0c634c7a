#pragma once
// The game's sounds and music. There is one sound channel: starting a sound ends the one playing.
// Whether the Sound and Music options allow a sound is the implementation's business.

namespace zorvani {

class Sounds {
 public:
  virtual ~Sounds() = default;

  virtual void PlayReelStopSound() = 0;
  virtual void PlayCountSound() = 0;
  virtual void PlayCoinSound() = 0;
  virtual void PlayStartSound() = 0;
  // With wait true the call returns only when the sound has ended.
  virtual void PlayWinSound(bool wait) = 0;
  // Starts the music with its first track (at the start-up tick, when music is on).
  virtual void StartFirstTrack() = 0;
  // Starts a music track that is waiting to be started, if any.
  virtual void StartPendingTrack() = 0;
};

}  // namespace zorvani
