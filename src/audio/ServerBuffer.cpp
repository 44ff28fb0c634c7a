/*
 * Asks PulseAudio, through the environment, for `ms` of buffering on the next stream, unless the
 * variable was already set at the first call, when it is read once.
 */
#include "ServerBuffer.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace zorvani {

void AskServerBuffer(int ms) {
  static const std::optional<std::string> players = []() -> std::optional<std::string> {
    if (const char* value = std::getenv("PULSE_LATENCY_MSEC")) return value;
    return std::nullopt;
  }();
  setenv("PULSE_LATENCY_MSEC", players ? players->c_str() : std::to_string(ms).c_str(), 1);
}

}  // namespace zorvani
