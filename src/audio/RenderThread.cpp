#include "RenderThread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zorvani {

RenderThread::RenderThread(std::function<void()> work)
    : work_(std::move(work)), thread_([this] { Run(); }) {}

RenderThread::~RenderThread() {
  stop_.store(true, std::memory_order_relaxed);
  Wake();
  thread_.join();
}

void RenderThread::Wake() {
  wakes_.fetch_add(1, std::memory_order_release);
  wakes_.notify_one();
}

void RenderThread::Run() {
  // On Linux each thread has its own niceness; a failure leaves the thread at the normal one.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kNice);
  pthread_setname_np(pthread_self(), "music");  // as profilers and top show it
  for (;;) {
    const std::uint32_t seen = wakes_.load(std::memory_order_acquire);
    if (stop_.load(std::memory_order_relaxed)) return;
    work_();
    // Returns at once when woken since `seen` was read.
    wakes_.wait(seen, std::memory_order_acquire);
  }
}

}  // namespace zorvani
