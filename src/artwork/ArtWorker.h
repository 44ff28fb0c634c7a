#pragma once
// Renders the built-in pictures on a thread of its own, so the window never waits for them: the
// game shows its 800-wide pictures stretched until the sharp ones arrive. A request is answered
// from the disk cache when it holds the pictures, else rendered and then stored there. Results
// are handed over on the thread that made the worker, through its event loop, and only for the
// latest request (a window resized twice quickly gets the second size only).

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "ArtCache.h"
#include "ArtSpec.h"
#include "RenderedArt.h"

namespace zorvani {

class ArtWorker {
 public:
  using ReadyHandler = std::function<void(std::shared_ptr<const RenderedArt>)>;

  ArtWorker(ArtCache cache, ReadyHandler onReady);
  // Stops after the picture being drawn and waits for the thread; nothing is delivered after.
  ~ArtWorker();
  ArtWorker(const ArtWorker&) = delete;
  ArtWorker& operator=(const ArtWorker&) = delete;

  // Asks for the pictures of `spec`; replaces any request not yet started. Asking again for the
  // spec last delivered or being made does nothing.
  void Request(const ArtSpec& spec);

 private:
  void Run();
  void Deliver(std::shared_ptr<const RenderedArt> art);

  ArtCache cache_;
  ReadyHandler onReady_;
  QObject receiver_;               // results are posted to it, on the thread that made the worker
  std::optional<ArtSpec> wanted_;  // the latest request (that thread only)

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<ArtSpec> pending_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;  // last: started once the rest is ready
};

}  // namespace zorvani
