#pragma once
// The engine's clock and event processing on Qt: a monotonic millisecond count, and a wait that
// sleeps until the next event or the deadline, whichever comes first; never a busy loop.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "EventPump.h"

namespace zorvani {

class QtEventPump : public EventPump {
 public:
  QtEventPump();

  uint32_t TickCount() override;
  void ProcessEvents(uint32_t deadline) override;

 private:
  QElapsedTimer clock_;
  QTimer wakeUp_;
};

}  // namespace zorvani
