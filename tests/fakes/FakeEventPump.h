#pragma once
// A virtual clock with scripted events. ProcessEvents jumps the clock to the deadline, or to the
// next scripted event if that comes first, and runs every event that is due, each once: a test
// can press STOP at an exact moment or open a menu command in the middle of a spin.

#include <cstdint>
#include <functional>
#include <map>

#include "EventPump.h"

namespace zorvani::fakes {

class FakeEventPump : public EventPump {
 public:
  explicit FakeEventPump(uint32_t start = 100000) : now_(start) {}

  uint32_t TickCount() override { return now_; }
  void ProcessEvents(uint32_t deadline) override;

  // Runs `action` from the first ProcessEvents at or after tick `time`.
  void At(uint32_t time, std::function<void()> action);
  // Runs `action` on every ProcessEvents, after the scripted events.
  void OnEveryPump(std::function<void()> action) { everyPump_ = std::move(action); }

  uint32_t Now() const { return now_; }
  void Advance(uint32_t ms) { now_ += ms; }
  int PumpCount() const { return pumpCount_; }

 private:
  uint32_t now_;
  int pumpCount_ = 0;
  std::multimap<uint32_t, std::function<void()>> scripted_;
  std::function<void()> everyPump_;
};

}  // namespace zorvani::fakes
