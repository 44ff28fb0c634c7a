/*
 * A writer fills a FrameRing in fixed pieces, and the audio callback drains it. Atomics carry the
 * end-of-track frame and the one-shot request for more frames between the two threads.
 */
#include "MusicStream.h"

#include <algorithm>

namespace zorvani {

// `lowFrames_` is kept at or below `aheadFrames_`, and `pieceFrames_` between 1 and
// `aheadFrames_`, so at least one piece fits when the ring starts empty.
MusicStream::MusicStream(int aheadFrames, int lowFrames, int pieceFrames)
    : ring_(aheadFrames),
      aheadFrames_(std::min(aheadFrames, ring_.Capacity())),
      lowFrames_(std::min(lowFrames, aheadFrames_)),
      pieceFrames_(std::clamp(pieceFrames, 1, aheadFrames_)),
      piece_(static_cast<std::size_t>(pieceFrames_ * kChannels)) {}

int MusicStream::Fill(const Source& source, const std::atomic<bool>& stop) {
  // A reader that runs low from now on asks again.
  moreAsked_.store(false, std::memory_order_relaxed);
  int rendered = 0;
  while (!stop.load(std::memory_order_relaxed) &&
         ring_.Filled() + pieceFrames_ <= aheadFrames_) {
    const bool ended = source(piece_.data(), pieceFrames_);
    ring_.Write(piece_.data(), pieceFrames_);
    rendered += pieceFrames_;
    if (ended && endFrame_.load(std::memory_order_relaxed) == kNoEnd) {
      // The end is recorded only once, as the ring's write count after this whole piece. So the
      // end can be up to one piece later than the last event.
      endFrame_.store(ring_.Written(), std::memory_order_release);
    }
  }
  return rendered;
}

MusicStream::Pulled MusicStream::Pull(std::int16_t* out, int frames) {
  const int got = ring_.Read(out, frames);
  std::fill(out + got * kChannels, out + frames * kChannels, std::int16_t{0});
  Pulled pulled;
  if (!endTold_ && ring_.ReadSoFar() >= endFrame_.load(std::memory_order_acquire)) {
    endTold_ = true;
    pulled.ended = true;
  }
  // Fill clears `moreAsked_`; the exchange lets only the first low pull after that return
  // `wantsMore`.
  if (ring_.Filled() < lowFrames_ && !moreAsked_.exchange(true, std::memory_order_relaxed)) {
    pulled.wantsMore = true;
  }
  return pulled;
}

void MusicStream::Reset() {
  ring_.Clear();
  endFrame_.store(kNoEnd, std::memory_order_relaxed);
  moreAsked_.store(false, std::memory_order_relaxed);
  endTold_ = false;
}

}  // namespace zorvani
