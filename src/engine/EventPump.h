#pragma once
// Time and the window's event processing, as the spin cycle sees them. Long operations (the reel
// animation, the win count-up) call ProcessEvents between their steps so that clicks, keys, menu
// commands, paints and timers run in the middle of a spin.

#include <cstdint>

namespace zorvani {

class EventPump {
 public:
  virtual ~EventPump() = default;

  // Milliseconds of a monotonic clock; wraps around like any 32-bit tick count.
  virtual uint32_t TickCount() = 0;

  // Processes the pending window events. When none is pending it waits for one, but not past
  // `deadline` (a TickCount value); a deadline that has already come means do not wait at all.
  virtual void ProcessEvents(uint32_t deadline) = 0;
};

// True when the tick count `now` has reached `deadline`, across the 32-bit wrap.
constexpr bool TickReached(uint32_t now, uint32_t deadline) {
  return static_cast<int32_t>(now - deadline) >= 0;
}

}  // namespace zorvani
