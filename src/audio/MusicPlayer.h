#pragma once
// Plays one music track at a time and tells when it has played to its end.

#include <functional>
#include <string>

namespace zorvani {

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;

  // Closes the current track and loads `path` as the new one. Returns the player's error text
  // naming the file, empty when the track is ready (or when there is no device to play it on).
  virtual std::string Open(const std::string& path) = 0;
  // Plays the track just opened from its beginning. `ended` is called once, on the audio thread,
  // as soon as the track has played to its end; it must do nothing but hand the news on.
  virtual void Play(std::function<void()> ended) = 0;
  // Stops the music at once and forgets the track; `ended` will not be called for it any more.
  virtual void Close() = 0;
  // Closes, and lets go of what playing takes (a synthesizer with its soundfont, a thread) until
  // the next Open: for Music switched off, which may last the whole game.
  virtual void Release() { Close(); }
};

}  // namespace zorvani
