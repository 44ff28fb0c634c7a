/*
 * Runs one background thread that takes the latest pending spec and answers it, first from the
 * cache and otherwise by rendering. Each result is posted to receiver_ on the thread that made the
 * worker. wanted_ is touched only on that thread, while pending_ and stopping_ are shared with the
 * worker thread.
 */
#include "ArtWorker.h"

#include <QMetaObject>
#include <QtGlobal>

namespace zorvani {

ArtWorker::ArtWorker(ArtCache cache, ReadyHandler onReady)
    : cache_(std::move(cache)), onReady_(std::move(onReady)), thread_([this] { Run(); }) {}

ArtWorker::~ArtWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void ArtWorker::Request(const ArtSpec& spec) {
  // The check runs on the calling thread without the lock, so a repeated request never wakes the
  // worker.
  if (wanted_ == spec) return;
  wanted_ = spec;
  {
    std::lock_guard lock(mutex_);
    pending_ = spec;
  }
  wake_.notify_all();
}

void ArtWorker::Run() {
  for (;;) {
    ArtSpec spec;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
      if (stopping_) return;
      spec = *pending_;
      pending_.reset();
    }
    if (std::optional<RenderedArt> cached = cache_.Load(spec)) {
      Deliver(std::make_shared<const RenderedArt>(std::move(*cached)));
      continue;
    }
    std::string error;
    // stopping_ doubles as the cancel flag, so the destructor can cut a render short between
    // pictures.
    std::optional<RenderedArt> art = RenderArt(spec, &error, &stopping_);
    if (!art) {
      if (!stopping_) qWarning("The built-in pictures could not be drawn: %s", error.c_str());
      continue;
    }
    auto shared = std::make_shared<const RenderedArt>(std::move(*art));
    Deliver(shared);
    // The pictures are stored after delivery, so the display never waits on the disk write.
    cache_.Store(*shared);
  }
}

void ArtWorker::Deliver(std::shared_ptr<const RenderedArt> art) {
  // Runs on the receiver's thread; a result for an older request is dropped there.
  QMetaObject::invokeMethod(
      &receiver_,
      [this, art = std::move(art)] {
        if (wanted_ == art->spec && onReady_) onReady_(art);
      },
      Qt::QueuedConnection);
}

}  // namespace zorvani
