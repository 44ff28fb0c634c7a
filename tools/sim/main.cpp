// zorvani-sim: the machine's return, measured by playing and computed exactly.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "ExactReturn.h"
#include "SimOptions.h"
#include "SimReport.h"
#include "Simulation.h"

using namespace zorvani;
using namespace zorvani::sim;

namespace {

// A progress bar is drawn only for at least this many spins, and only when stderr is a terminal.
constexpr int64_t kSpinsWorthABar = 1'000'000;

// Redraws one line after '\r': at 250,000 of 1,000,000 spins, 10 of the 40 '#' characters are
// printed, 30 spaces pad the bar and 25 % follows.
void DrawProgress(int64_t done, int64_t total) {
  constexpr int kWidth = 40;
  const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
  const int filled = static_cast<int>(share * kWidth);
  std::fprintf(stderr, "\r[%.*s%*s] %3d %%", filled, "########################################",
               kWidth - filled, "", static_cast<int>(share * 100));
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  const ParseResult parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "zorvani-sim: %s\nTry 'zorvani-sim --help'.\n", parsed.error.c_str());
    return 2;
  }
  const SimOptions& options = parsed.options;
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("zorvani-sim %s\n", ZORVANI_VERSION);
    return 0;
  }
  try {
    if (options.exact) {
      std::fputs(FormatExact(GameExactFiguresAt(options.bet)).c_str(), stdout);
      return 0;
    }
    std::atomic<int64_t> done{0};
    const bool showProgress = options.spins >= kSpinsWorthABar && isatty(STDERR_FILENO);
    const auto start = std::chrono::steady_clock::now();
    SimTotals totals;
    // The spins run on a worker thread so this one can poll done and draw the bar.
    std::thread worker([&] { totals = Simulate(options, &done); });
    if (showProgress) {
      // Each worker adds its whole share, partial batch included, so done reaches options.spins
      // exactly and the loop ends.
      while (done.load() < options.spins) {
        DrawProgress(done.load(), options.spins);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
      DrawProgress(options.spins, options.spins);
      std::fputc('\n', stderr);
    }
    worker.join();
    // The time runs from before the worker started to after it was joined, so it can include one
    // 200 ms polling sleep.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fputs(FormatTotals(totals, seconds).c_str(), stdout);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorvani-sim: %s\n", error.what());
    return 1;
  }
  return 0;
}
