#include "FakeEventPump.h"

namespace zorvani::fakes {

void FakeEventPump::At(uint32_t time, std::function<void()> action) {
  scripted_.emplace(time, std::move(action));
}

void FakeEventPump::ProcessEvents(uint32_t deadline) {
  ++pumpCount_;
  // A scripted event wakes the pump before the deadline, as a real click would.
  if (!scripted_.empty() && !TickReached(scripted_.begin()->first, deadline)) {
    if (!TickReached(now_, scripted_.begin()->first)) now_ = scripted_.begin()->first;
  } else if (!TickReached(now_, deadline)) {
    now_ = deadline;
  }
  while (!scripted_.empty() && TickReached(now_, scripted_.begin()->first)) {
    auto action = std::move(scripted_.begin()->second);
    scripted_.erase(scripted_.begin());
    action();  // may call back into the engine, as a window handler would
  }
  if (everyPump_) everyPump_();
}

}  // namespace zorvani::fakes
