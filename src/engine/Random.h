#pragma once
// The game's only source of chance: a 32-bit linear congruential generator. Each draw advances
// seed := seed * 134775813 + 1 (mod 2^32) and answers the high 32 bits of seed * n, so a draw
// for n lies in 0..n-1 and a given seed always replays the same draws.

#include <chrono>
#include <cstdint>

namespace zorvani {

class Random {
 public:
  explicit Random(uint32_t seed = 0) : seed_(seed) {}

  // Seeded from the milliseconds since midnight UTC of the given moment of the wall clock.
  static Random FromTimeOfDay(std::chrono::system_clock::time_point now);

  // A value in 0..n-1 (0 when n is 0).
  uint32_t Next(uint32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(seed_) * n) >> 32);
  }

  uint32_t Seed() const { return seed_; }

 private:
  uint32_t seed_;
};

uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now);

}  // namespace zorvani
