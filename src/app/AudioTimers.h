#pragma once
// The two timers the game's sounds need from the window's event loop: one that starts a music
// track waiting to play (running only while one waits, so an idle game sleeps), and one that lets
// the audio device rest after a while without sound.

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
};

}  // namespace zorvani
