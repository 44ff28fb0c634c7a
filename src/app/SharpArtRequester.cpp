#include "SharpArtRequester.h"

#include "BuiltInArtSpec.h"
#include "CabinetDisplay.h"
#include "ProcessMemory.h"

namespace zorvani {
namespace {
constexpr int kSettledSizeMs = 400;
}  // namespace

SharpArtRequester::SharpArtRequester(CabinetDisplay& display) : display_(display) {
  worker_ = std::make_unique<ArtWorker>(
      ArtCache(ArtCache::DefaultFolder()),
      [this](std::shared_ptr<const RenderedArt> art) { Arrived(std::move(art)); });
  settledTimer_.setSingleShot(true);
  settledTimer_.setInterval(kSettledSizeMs);
  connect(&settledTimer_, &QTimer::timeout, this, &SharpArtRequester::Ask);
}

// The worker's thread is joined before the display it hands pictures to goes.
SharpArtRequester::~SharpArtRequester() = default;

void SharpArtRequester::AskOnceSettled() {
  if (firstFramePainted_) settledTimer_.start();
}

void SharpArtRequester::Ask() {
  // At the design size and density the built-in files are that rendering already.
  const ScreenScale scale = display_.Assets().Scale;
  const double density = display_.Density();
  if (scale.CabinetWidth() == kDesignWidth && density == 1.0) return;
  worker_->Request(BuiltInArtSpec(scale, density));
}

void SharpArtRequester::NotePainted() {
  if (!firstFramePainted_) {
    firstFramePainted_ = true;
    AskOnceSettled();
  }
  if (shownPending_) {
    shownPending_ = false;
    if (shownListener_) shownListener_();
  }
}

void SharpArtRequester::Arrived(std::shared_ptr<const RenderedArt> art) {
  if (!display_.UseRenderedArt(std::move(art))) return;
  shownPending_ = true;
  // The stretched pictures they replace, and what the worker thread used while rendering.
  ReleaseFreeHeap();
}

}  // namespace zorvani
