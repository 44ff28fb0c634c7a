#pragma once
// A ring of 16-bit stereo frames between exactly one writer thread and one reader thread, without
// locks: the audio callback reads from it and so must never wait for the thread that writes.
// Positions count every frame ever written or read, so the two sides never confuse a full ring
// with an empty one.

#include <atomic>
#include <cstdint>
#include <vector>

namespace zorvani {

class FrameRing {
 public:
  static constexpr int kChannels = 2;

  // Holds `capacity` frames, rounded up to a power of two.
  explicit FrameRing(int capacity);

  int Capacity() const { return static_cast<int>(mask_ + 1); }

  // Writer: copies up to `frames` frames in; returns how many fitted.
  int Write(const std::int16_t* samples, int frames);
  // Reader: copies up to `frames` frames out; returns how many there were.
  int Read(std::int16_t* samples, int frames);

  // Frames written and not yet read; exact on either side, a moment old on the other.
  int Filled() const;
  // Everything written and read so far.
  std::uint64_t Written() const { return written_.load(std::memory_order_acquire); }
  std::uint64_t ReadSoFar() const { return read_.load(std::memory_order_acquire); }

  // Empties the ring. Only while neither side is using it.
  void Clear();

 private:
  std::vector<std::int16_t> samples_;
  std::uint64_t mask_;
  // Apart, so that the two sides do not share a cache line.
  alignas(64) std::atomic<std::uint64_t> written_{0};
  alignas(64) std::atomic<std::uint64_t> read_{0};
};

}  // namespace zorvani
