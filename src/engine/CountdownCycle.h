#pragma once
// A countdown that every paid spin moves down by a random amount and that starts again from the
// top once it reaches zero or below (the cherry and bell countdowns). Seen from the top, its
// trips down are independent and alike, so by the renewal argument the long-run rate of payouts
// is one over the expected length of a trip, and any amount earned at the payout (Cherry Rolls
// owed by overshooting zero) has a long-run rate of its expected value per trip over that length.

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zorvani {

struct CountdownRates {
  double payoutsPerSpin = 0;  // paid spins that end a trip, as a share of all paid spins
  double owedPerSpin = 0;     // sum of (1 - value left) over the payouts, per paid spin
};

// `taken[t]` is the probability that one paid spin takes t from the countdown; `start` is where it
// starts again (at least 1). The countdown stays in 1..start between spins.
inline CountdownRates SolveCountdown(int32_t start, const std::vector<double>& taken) {
  const double stay = taken.empty() ? 1.0 : taken[0];
  if (start < 1 || stay >= 1.0) throw std::domain_error("a countdown that never pays out");
  auto probability = [&](int64_t t) {
    return t >= 0 && t < static_cast<int64_t>(taken.size()) ? taken[t] : 0.0;
  };
  // visits[v]: expected spins that begin with the countdown at v in one trip from the top.
  std::vector<double> visits(static_cast<size_t>(start) + 1, 0.0);
  double spinsPerTrip = 0, owedPerTrip = 0;
  for (int32_t v = start; v >= 1; --v) {
    double arrivals = v == start ? 1.0 : 0.0;
    for (int32_t from = v + 1; from <= start; ++from)
      arrivals += visits[from] * probability(from - v);
    visits[v] = arrivals / (1.0 - stay);  // a spin that takes nothing stays where it is
    spinsPerTrip += visits[v];
    for (size_t t = static_cast<size_t>(v); t < taken.size(); ++t) {
      owedPerTrip += visits[v] * taken[t] * static_cast<double>(1 + static_cast<int64_t>(t) - v);
    }
  }
  return {1.0 / spinsPerTrip, owedPerTrip / spinsPerTrip};
}

}  // namespace zorvani
