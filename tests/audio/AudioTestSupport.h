#pragma once
// What the audio tests share: a scratch folder standing in for the program's folder, small WAV
// and MIDI files written on the spot, the window thread's queue of posted work, and recording
// stand-ins for the sound channel and the music player.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CallLog.h"
#include "MusicPlayer.h"
#include "SoundChannel.h"

namespace zorvani::testing {

// A fresh folder, removed with everything in it at the end of the test. Path() ends with '/'.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::string Write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

// A 44.1 kHz 16-bit mono WAV file holding a tone of `ms` milliseconds (a soft A by default).
std::vector<std::uint8_t> ToneWav(int ms, double hz = 440.0, int amplitude = 6000);
// A one-track MIDI file at 120 beats a minute: one electric piano note, the end of the track
// `ms` milliseconds from its start.
std::vector<std::uint8_t> NoteMidi(int ms);
// The same with the General MIDI `program` sounding `note` for its first `noteMs` milliseconds.
std::vector<std::uint8_t> NoteMidi(int ms, int program, int note, int noteMs);

// The window thread's queue: the audio thread posts, the test runs what was posted.
class PostedWork {
 public:
  std::function<void(std::function<void()>)> Poster();
  // Runs what has been posted so far; returns how many pieces of work ran.
  int RunAll();
  // Waits up to `timeout` for work to be posted, then runs it; returns how many pieces ran.
  int WaitAndRun(std::chrono::milliseconds timeout);

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> queue_;
};

// Records "Hold <sound> <bytes>", "PlayHeld <sound>", "PlayFile <file name>", "WaitUntilSilent".
class FakeSoundChannel : public SoundChannel {
 public:
  explicit FakeSoundChannel(fakes::CallLog& log) : log_(log) {}

  std::string Hold(HeldSound which, const std::vector<std::uint8_t>& wav) override;
  void PlayHeld(HeldSound which) override;
  void PlayFile(const std::string& path) override;
  void WaitUntilSilent() override { log_.Add("WaitUntilSilent"); }
  // Asked only of the channel on a real device, when its rest is considered.
  bool IsPlaying() const override { return false; }

 private:
  fakes::CallLog& log_;
};

// Records "Open <file name>", "Play", "Close", "Release"; EndTrack() plays the audio thread's
// part.
class FakeMusicPlayer : public MusicPlayer {
 public:
  explicit FakeMusicPlayer(fakes::CallLog& log) : log_(log) {}

  std::string Open(const std::string& path) override;
  void Play(std::function<void()> ended) override;
  void Close() override { log_.Add("Close"); }
  void Release() override { log_.Add("Release"); }

  // The track that was last played reaches its end (its `ended` is kept even after Close, as a
  // real audio thread may still be delivering it).
  void EndTrack() const { lastEnded_(); }

  std::map<std::string, std::string> openErrors;  // file name -> error text

 private:
  fakes::CallLog& log_;
  std::function<void()> lastEnded_ = [] {};
};

}  // namespace zorvani::testing
