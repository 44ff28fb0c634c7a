#pragma once
// Game numbers are signed 32-bit. Sums that play can grow without bound (credits, bets, the pool,
// the won-amount bookkeeping) saturate at the 32-bit limits instead of wrapping into negatives.

#include <cstdint>
#include <limits>

namespace zorvani {

constexpr int32_t ClampToInt32(int64_t value) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value > kMax ? kMax : (value < kMin ? kMin : value));
}

constexpr void SaturatingAdd(int32_t& field, int64_t amount) {
  field = ClampToInt32(static_cast<int64_t>(field) + amount);
}

// The 64-bit tallies of play (the all-time statistics) stop at their limits too: a count at the
// top of its range stays there instead of turning negative, which would read back as a reset.
constexpr void SaturatingAdd(int64_t& field, int64_t amount) {
  if (__builtin_add_overflow(field, amount, &field)) {
    field = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
}

}  // namespace zorvani
