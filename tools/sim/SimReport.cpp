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
  return Line("1 in %.1f paid spins", static_cast<double>(spins) / static_cast<double>(count));
}

}  // namespace

std::string FormatTotals(const SimTotals& t, double seconds) {
  const Interval ci = t.ReturnInterval(kZ99);
  std::string out;
  out += Line("bet                  %d\n", t.bet);
  out += Line("paid spins           %lld\n", static_cast<long long>(t.paidSpins));
  out += Line("free re-spins        %lld\n", static_cast<long long>(t.freeRespins));
  out += Line("coins paid           %lld\n", static_cast<long long>(t.coinsPaid));
  out += Line("coins won            %lld\n", static_cast<long long>(t.coinsWon));
  out += Line("return               %.4f %%  (99 %% confidence %.4f .. %.4f %%)\n",
              100 * t.Return(), 100 * ci.low, 100 * ci.high);
  out += Line("hit frequency        %.4f %%\n", 100 * t.HitFrequency());
  out += Line("won on lines         %lld\n", static_cast<long long>(t.lineWin));
  out += Line("won on screen pays   %lld\n", static_cast<long long>(t.screenWin));
  out += Line("Cherry Rolls         %lld started (%s), paid %lld\n",
              static_cast<long long>(t.cherryRollsStarted),
              OneIn(t.cherryRollsStarted, t.paidSpins).c_str(),
              static_cast<long long>(t.cherryRollsWin));
  out += Line("Bar Rolls            %lld awarded (%s), paid %lld\n",
              static_cast<long long>(t.barRollsAwarded),
              OneIn(t.barRollsAwarded, t.paidSpins).c_str(), static_cast<long long>(t.barRollsWin));
  out += Line("Bell Pools           %lld paid (%s), paid %lld\n",
              static_cast<long long>(t.bellPoolsPaid), OneIn(t.bellPoolsPaid, t.paidSpins).c_str(),
              static_cast<long long>(t.bellPoolWin));
  if (seconds > 0) {
    out += Line("paid spins a second  %.0f\n", static_cast<double>(t.paidSpins) / seconds);
  }
  return out;
}

std::string FormatExact(const ExactFigures& f) {
  return Line(
      "exact return %.4f %% at bet %d; hit frequency %.4f %%; per paid spin: Cherry Rolls "
      "started %.6f, Bar Rolls awarded %.6f, Bell Pools paid %.6f\n",
      100 * f.returnRate, f.bet, 100 * f.hitFrequency, f.cherryRollsStarted, f.barRollsAwarded,
      f.bellPoolsPaid);
}

}  // namespace zorvani::sim
