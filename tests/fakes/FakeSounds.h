/*
 * Stands in for the sound player, turning each call into one log line named after the method.
 */
#pragma once
// Records every sound and music request.

#include "CallLog.h"
#include "Sounds.h"

namespace zorvani::fakes {

class FakeSounds : public Sounds {
 public:
  explicit FakeSounds(CallLog& log) : log_(log) {}

  void PlayReelStopSound() override { log_.Add("PlayReelStopSound"); }
  void PlayCountSound() override { log_.Add("PlayCountSound"); }
  void PlayCoinSound() override { log_.Add("PlayCoinSound"); }
  void PlayStartSound() override { log_.Add("PlayStartSound"); }
  // The wait form only adds a suffix, so a prefix Count("PlayWinSound") counts both forms.
  void PlayWinSound(bool wait) override { log_.Add(wait ? "PlayWinSound wait" : "PlayWinSound"); }
  void StartFirstTrack() override { log_.Add("StartFirstTrack"); }
  void StartPendingTrack() override { log_.Add("StartPendingTrack"); }

 private:
  CallLog& log_;
};

}  // namespace zorvani::fakes
