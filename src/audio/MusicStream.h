#pragma once
// Music rendered ahead of the time it is heard: a writer thread renders it in pieces into a ring
// of frames, and the audio callback only copies from the ring, so a busy machine delays the
// rendering (which has hundreds of milliseconds to spare) but never the callback. The callback
// asks for more once the ring runs below its low mark; the writer then fills it up again in one
// go, so it wakes a few times a second, not at every callback.
//
// The end of the track is noted where the writer rendered it and told by the reader when it
// plays that frame: when it is heard, not when it was rendered.

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "FrameRing.h"

namespace zorvani {

class MusicStream {
 public:
  static constexpr int kChannels = FrameRing::kChannels;
  // Renders `frames` 16-bit stereo frames into `out`; returns true when the track's last event
  // lies within them or before.
  using Source = std::function<bool(std::int16_t* out, int frames)>;

  // `aheadFrames`: how much the writer keeps rendered; `lowFrames`: below this the reader asks
  // for more; `pieceFrames`: rendered at a time (the end of the track is placed to within one).
  MusicStream(int aheadFrames, int lowFrames, int pieceFrames);

  // --- The writer's side.
  // Renders pieces until the ring is full or `stop` is set; returns the frames rendered.
  int Fill(const Source& source, const std::atomic<bool>& stop);

  // --- The reader's side (the audio callback; never waits).
  struct Pulled {
    bool ended = false;     // the track's end has just been played (told once)
    bool wantsMore = false;  // the writer should fill the ring now (asked once per filling)
  };
  // Writes `frames` frames into `out`; silence for any not rendered yet.
  Pulled Pull(std::int16_t* out, int frames);

  // Forgets everything for a new track. Only while neither side is running.
  void Reset();

 private:
  static constexpr std::uint64_t kNoEnd = std::numeric_limits<std::uint64_t>::max();

  FrameRing ring_;
  int aheadFrames_;
  int lowFrames_;
  int pieceFrames_;
  std::vector<std::int16_t> piece_;  // the writer's
  std::atomic<std::uint64_t> endFrame_{kNoEnd};
  std::atomic<bool> moreAsked_{false};
  bool endTold_ = false;  // the reader's
};

}  // namespace zorvani
