/*
 * A pipe turns quit signals into a read event on the window thread, which empties the pipe and
 * closes the window.
 */
#include "QuitOnSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace zorvani {
namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe; the window thread does the rest.
extern "C" void NoteQuitSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

}  // namespace

void CloseWindowOnQuitSignals(QWidget& window) {
  // Without the pipe no handlers are installed, and the signals keep their default action.
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    char drained[16];
    // The non-blocking read stops once the pipe is empty, so several queued signals bring a single
    // close.
    while (read(signalPipe[0], drained, sizeof drained) > 0) {
    }
    window.close();
  });
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  // System calls interrupted by the handler resume instead of failing.
  action.sa_flags = SA_RESTART;
  for (int quitSignal : {SIGTERM, SIGINT, SIGHUP}) sigaction(quitSignal, &action, nullptr);
}

}  // namespace zorvani
