#pragma once
// The timers the game's sounds need from the window's event loop: one that starts a music track
// waiting to play (running only while one waits, so an idle game sleeps), one that lets the audio
// device rest after a while without sound, and one that tries to open a lost device again, once
// a second until it is back.

#include <QObject>
#include <QTimer>

namespace zorvani {

class GameAudio;

class AudioTimers : public QObject {
 public:
  explicit AudioTimers(GameAudio& audio, QObject* parent = nullptr);

  void Stop();

 private:
  GameAudio& audio_;
  QTimer musicTimer_;
  QTimer restTimer_;
  QTimer recoveryTimer_;
};

}  // namespace zorvani
