/*
 * Formats the simulator's totals and exact figures as text for standard output. Every line goes
 * through Line, a printf-style helper whose 256-byte buffer cuts off anything longer, and OneIn
 * turns a count into a rate per paid spin.
 */
#include "SimReport.h"

#include <cstdio>

namespace zorvani::sim {
namespace {

std::string Line(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// "1 in N paid spins" for a count, or "never".
std::string OneIn(int64_t count, int64_t spins) {
  if (count <= 0) return "never";
  // Two million paid spins with 40,000 starts give "1 in 50.0 paid spins"; a zero count returns
  // before the division.
  return Line("1 in %.1f paid spins", static_cast<double>(spins) / static_cast<double>(count));
}

}  // namespace

std::string FormatTotals(const SimTotals& t, double seconds) {
  // The report uses the 99 % quantile, while the test of the exact return uses the wider 99.9 %
  // one.
  const Interval ci = t.ReturnInterval(kZ99);
  const PlayCounters& c = t.counters;
  std::string out;
  out += Line("bet                  %d\n", t.bet);
  out += Line("paid spins           %lld\n", static_cast<long long>(c.paidSpins));
  out += Line("free re-spins        %lld\n", static_cast<long long>(c.freeRespins));
  out += Line("coins paid           %lld\n", static_cast<long long>(c.coinsBet));
  out += Line("coins won            %lld\n", static_cast<long long>(c.coinsWon));
  out += Line("return               %.4f %%  (99 %% confidence %.4f .. %.4f %%)\n",
              100 * c.Return(), 100 * ci.low, 100 * ci.high);
  out += Line("hit frequency        %.4f %%\n", 100 * c.HitFrequency());
  out += Line("won on lines         %lld\n", static_cast<long long>(c.lineWin));
  out += Line("won on screen pays   %lld\n", static_cast<long long>(c.screenWin));
  out += Line("Cherry Rolls         %lld started (%s), paid %lld\n",
              static_cast<long long>(c.cherryRollsStarted),
              OneIn(c.cherryRollsStarted, c.paidSpins).c_str(),
              static_cast<long long>(c.cherryRollsWin));
  // This line prints barRollsStarted under the word awarded.
  out += Line("Bar Rolls            %lld awarded (%s), paid %lld\n",
              static_cast<long long>(c.barRollsStarted),
              OneIn(c.barRollsStarted, c.paidSpins).c_str(), static_cast<long long>(c.barRollsWin));
  out += Line("Bell Pools           %lld paid (%s), paid %lld\n",
              static_cast<long long>(c.bellPoolsWon), OneIn(c.bellPoolsWon, c.paidSpins).c_str(),
              static_cast<long long>(c.bellPoolWin));
  // With no measurable time the speed line is left out rather than dividing by zero.
  if (seconds > 0) {
    out += Line("paid spins a second  %.0f\n", static_cast<double>(c.paidSpins) / seconds);
  }
  return out;
}

// Exact rates are printed per paid spin as they are, not as "1 in N".
std::string FormatExact(const ExactFigures& f) {
  return Line(
      "exact return %.4f %% at bet %d; hit frequency %.4f %%; per paid spin: Cherry Rolls "
      "started %.6f, Bar Rolls awarded %.6f, Bell Pools paid %.6f\n",
      100 * f.returnRate, f.bet, 100 * f.hitFrequency, f.cherryRollsStarted, f.barRollsAwarded,
      f.bellPoolsPaid);
}

}  // namespace zorvani::sim
