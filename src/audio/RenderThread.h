#pragma once
// A thread of low priority that runs one piece of work each time it is woken (and once at its
// start) and sleeps in between. Waking it takes no lock, so the audio callback may do it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace zorvani {

class RenderThread {
 public:
  // The thread's niceness: below the window's and the audio callback's threads, which must never
  // wait for it, yet far above any CPU hog's share it still gets what little it needs.
  static constexpr int kNice = 5;

  explicit RenderThread(std::function<void()> work);
  // Waits for the work under way, then ends the thread.
  ~RenderThread();
  RenderThread(const RenderThread&) = delete;
  RenderThread& operator=(const RenderThread&) = delete;

  void Wake();

 private:
  void Run();

  std::function<void()> work_;
  std::atomic<std::uint32_t> wakes_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace zorvani
