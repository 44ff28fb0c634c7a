#include "AudioTimers.h"

#include "GameAudio.h"

namespace zorvani {

AudioTimers::AudioTimers(GameAudio& audio, QObject* parent) : QObject(parent), audio_(audio) {
  musicTimer_.setTimerType(Qt::PreciseTimer);
  musicTimer_.setInterval(100);
  connect(&musicTimer_, &QTimer::timeout, this, [this] {
    audio_.StartPendingTrack();
    if (!audio_.TrackWaiting()) musicTimer_.stop();
  });
  audio_.SetOnTrackWaiting([this] {
    if (!musicTimer_.isActive()) musicTimer_.start();
  });
  // Ten seconds of quiet: longer than a player's usual pause between spins, so that the device
  // rarely has to open again just as a spin starts.
  restTimer_.setInterval(10000);
  restTimer_.setSingleShot(true);
  connect(&restTimer_, &QTimer::timeout, this, [this] {
    if (!audio_.RestIfSilent()) restTimer_.start();
  });
  audio_.SetOnActivity([this] { restTimer_.start(); });
  // A sound server that restarts is back within a second or two; one that never comes back
  // costs one failed connection a second.
  recoveryTimer_.setInterval(1000);
  connect(&recoveryTimer_, &QTimer::timeout, this, [this] {
    if (audio_.RecoverDevice()) recoveryTimer_.stop();
  });
  audio_.SetOnDeviceLost([this] {
    if (!recoveryTimer_.isActive()) recoveryTimer_.start();
  });
  musicTimer_.start();
}

void AudioTimers::Stop() {
  musicTimer_.stop();
  recoveryTimer_.stop();
}

}  // namespace zorvani
