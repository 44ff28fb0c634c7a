#include "Random.h"

namespace zorvani {

uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  // system_clock counts from midnight UTC of 1970-01-01 and ignores leap seconds, so the time of
  // day is the remainder after whole days; floor keeps instants before 1970 in 0..86399999.
  const auto sinceEpoch = duration_cast<milliseconds>(now.time_since_epoch());
  const auto sinceMidnight = sinceEpoch - floor<days>(sinceEpoch);
  return static_cast<uint32_t>(sinceMidnight.count());
}

Random Random::FromTimeOfDay(std::chrono::system_clock::time_point now) {
  return Random(MillisecondsSinceMidnightUtc(now));
}

}  // namespace zorvani
