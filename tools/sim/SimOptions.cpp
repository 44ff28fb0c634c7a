/*
 * Turns the simulator's arguments into SimOptions, one argument at a time from the left. An option
 * takes its value after '=' or from the next argument; the three flags take none, and the four
 * numeric options go through ParseNumber, each with its own range. The first bad argument stops
 * the walk and returns the options filled so far, with a message for the caller to print; an empty
 * message means everything was accepted. UsageText is the matching help.
 */
#include "SimOptions.h"

#include <charconv>
#include <optional>

#include "GameState.h"

namespace zorvani::sim {
namespace {

constexpr int64_t kMostSpins = 1'000'000'000'000;
constexpr int kMostThreads = 256;

// Accepts only text that from_chars consumes completely and that lies within least..most: "8x" and
// "" fail, and a value too big for T, such as 4294967296 for uint32_t, fails inside from_chars
// before the range check.
template <typename T>
std::optional<T> ParseNumber(const std::string& text, T least, T most) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < least || value > most) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string UsageText() {
  return "Usage: zorvani-sim [--bet N] [--spins N] [--seed S] [--threads T]\n"
         "       zorvani-sim [--bet N] --exact\n"
         "\n"
         "Plays paid spins with all their free re-spins through the game's own rules, without\n"
         "animation, and reports what the machine paid back.\n"
         "\n"
         "  --bet N       coins bet on every paid spin: 8, 16, ..., 64 (default 8)\n"
         "  --spins N     paid spins to play (default 1000000)\n"
         "  --seed S      seed of the first thread's generator, 0..4294967295 (default 1)\n"
         "  --threads T   threads to play on (default 1)\n"
         "  --exact       print the machine's exact long-run return at the bet instead\n"
         "  --help        show this help\n"
         "  --version     show the version\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult result;
  SimOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only an argument starting with "--" is split, at its first '=', so "--seed=5" gives name
    // "--seed" and value "5", while a bare "a=b" stays whole and is reported unknown.
    if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const bool flag = name == "--exact" || name == "--help" || name == "--version";
    if (flag) {
      if (value) return {o, "option " + name + " takes no value"};
      // The flags are ORed in, so repeating one is harmless.
      o.exact |= name == "--exact";
      o.help |= name == "--help";
      o.version |= name == "--version";
      continue;
    }
    if (name != "--bet" && name != "--spins" && name != "--seed" && name != "--threads") {
      return {o, "unknown argument '" + args[i] + "'"};
    }
    if (!value) {
      if (i + 1 >= args.size()) return {o, "option " + name + " needs a value"};
      // The next argument is taken whatever it is: "--bet --spins" reads "--spins" as the bet and
      // fails as a bad value.
      value = args[++i];
    }
    bool good = false;
    if (name == "--bet") {
      const auto bet = ParseNumber<int32_t>(*value, kCoinsPerPress, kMaxBet);
      good = bet && *bet % kCoinsPerPress == 0;
      if (good) o.bet = *bet;
    } else if (name == "--spins") {
      const auto spins = ParseNumber<int64_t>(*value, 1, kMostSpins);
      good = spins.has_value();
      if (good) o.spins = *spins;
    } else if (name == "--seed") {
      const auto seed = ParseNumber<uint32_t>(*value, 0, UINT32_MAX);
      good = seed.has_value();
      if (good) o.seed = *seed;
    } else {
      const auto threads = ParseNumber<int>(*value, 1, kMostThreads);
      good = threads.has_value();
      if (good) o.threads = *threads;
    }
    if (!good) {
      const char* expected = name == "--bet"     ? "a multiple of 8 from 8 to 64"
                             : name == "--spins" ? "a whole number from 1 to 10^12"
                             : name == "--seed"  ? "a whole number from 0 to 4294967295"
                                                 : "a whole number from 1 to 256";
      return {o, "bad value '" + *value + "' for " + name + ": expected " + expected};
    }
  }
  // A repeated numeric option overwrites the earlier value, so the last one wins.
  return result;
}

}  // namespace zorvani::sim
