#pragma once
// The simulator's command line.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvani::sim {

struct SimOptions {
  int32_t bet = 8;
  int64_t spins = 1'000'000;
  uint32_t seed = 1;
  int threads = 1;
  bool exact = false;
  bool help = false;
  bool version = false;
};

struct ParseResult {
  SimOptions options;
  std::string error;  // empty when the arguments were good
};

// Accepts "--name value" and "--name=value"; the first bad argument gives an error.
ParseResult ParseArguments(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace zorvani::sim
