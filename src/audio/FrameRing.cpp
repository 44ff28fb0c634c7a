/*
 * A single-writer, single-reader ring of stereo frames. Its size is a power of two, so a mask
 * turns the 64-bit frame counts into array positions. Each side loads its own count relaxed and
 * the other's with acquire, copies the frames, and then publishes its new count with release.
 */
#include "FrameRing.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zorvani {

// A capacity of 300 rounds up to 512, giving mask 511; zero or a negative capacity gives a
// one-frame ring.
FrameRing::FrameRing(int capacity)
    : mask_(std::bit_ceil(static_cast<std::uint64_t>(std::max(capacity, 1))) - 1) {
  samples_.resize((mask_ + 1) * kChannels);
}

int FrameRing::Write(const std::int16_t* samples, int frames) {
  const std::uint64_t written = written_.load(std::memory_order_relaxed);
  const std::uint64_t read = read_.load(std::memory_order_acquire);
  // Free room is the capacity minus the frames not yet read.
  const auto space = static_cast<int>(mask_ + 1 - (written - read));
  const int count = std::clamp(frames, 0, space);
  for (int done = 0; done < count;) {
    const std::uint64_t at = (written + static_cast<std::uint64_t>(done)) & mask_;
    // Copies up to the array's end, then wraps: at 500 in 512, twenty frames go as 12, then 8 at
    // 0.
    const int run = std::min(count - done, static_cast<int>(mask_ + 1 - at));
    std::memcpy(&samples_[at * kChannels], samples + done * kChannels,
                static_cast<std::size_t>(run) * kChannels * sizeof(std::int16_t));
    done += run;
  }
  // Release makes the copied samples visible before the reader sees the new count.
  written_.store(written + static_cast<std::uint64_t>(count), std::memory_order_release);
  return count;
}

int FrameRing::Read(std::int16_t* samples, int frames) {
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t written = written_.load(std::memory_order_acquire);
  const int count = std::clamp(frames, 0, static_cast<int>(written - read));
  for (int done = 0; done < count;) {
    const std::uint64_t at = (read + static_cast<std::uint64_t>(done)) & mask_;
    const int run = std::min(count - done, static_cast<int>(mask_ + 1 - at));
    std::memcpy(samples + done * kChannels, &samples_[at * kChannels],
                static_cast<std::size_t>(run) * kChannels * sizeof(std::int16_t));
    done += run;
  }
  // Publishing the read count hands those slots back to the writer.
  read_.store(read + static_cast<std::uint64_t>(count), std::memory_order_release);
  return count;
}

int FrameRing::Filled() const {
  const std::uint64_t read = read_.load(std::memory_order_acquire);
  const std::uint64_t written = written_.load(std::memory_order_acquire);
  // Returns 0, rather than a wrapped value, if written is ever behind read.
  return written >= read ? static_cast<int>(written - read) : 0;
}

void FrameRing::Clear() {
  // Relaxed is enough, since neither side may use the ring during Clear.
  written_.store(0, std::memory_order_relaxed);
  read_.store(0, std::memory_order_relaxed);
}

}  // namespace zorvani
