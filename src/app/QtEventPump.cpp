#include "QtEventPump.h"

#include <QCoreApplication>

namespace zorvani {

QtEventPump::QtEventPump() {
  clock_.start();
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
}

uint32_t QtEventPump::TickCount() {
  return static_cast<uint32_t>(clock_.elapsed());
}

void QtEventPump::ProcessEvents(uint32_t deadline) {
  const auto remaining = static_cast<int32_t>(deadline - TickCount());
  if (remaining <= 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer's event ends the wait at the deadline if nothing else arrives first.
  wakeUp_.start(remaining);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  wakeUp_.stop();
}

}  // namespace zorvani
