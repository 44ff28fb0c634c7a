// The built-in pictures made sharp: once the first frame is on screen (with the 800-wide pictures
// stretched, so start-up never waits), the artwork layer's worker renders them at the cabinet's
// size, or reads them from its cache; when they arrive the cabinet is prepared and drawn again
// with them, idle or in the middle of a spin. Every change of size asks again, once the size has
// held for a moment: the window manager's first fitting of a new window, or a window edge being
// dragged, would otherwise have pictures rendered for sizes that last a fraction of a second.

#include "BuiltInArtSpec.h"
#include "MainWindow.h"
#include "ProcessMemory.h"

namespace zorvani {

namespace {
constexpr int kSettledSizeMs = 400;
}  // namespace

void MainWindow::SetUpSharpArt() {
  artWorker_ = std::make_unique<ArtWorker>(
      ArtCache(ArtCache::DefaultFolder()),
      [this](std::shared_ptr<const RenderedArt> art) { OnSharpArt(std::move(art)); });
  view_->onPainted = [this] { OnViewPainted(); };
  sharpArtTimer_.setSingleShot(true);
  sharpArtTimer_.setInterval(kSettledSizeMs);
  connect(&sharpArtTimer_, &QTimer::timeout, this, [this] {
    if (!artWorker_ || !assets_) return;
    // At the design size and density the built-in files are that rendering already.
    const double density = painter_ ? painter_->Density() : 1.0;
    if (assets_->Scale.CabinetWidth() == kDesignWidth && density == 1.0) return;
    artWorker_->Request(BuiltInArtSpec(assets_->Scale, density));
  });
}

void MainWindow::RequestSharpArt() {
  if (firstFramePainted_) sharpArtTimer_.start();
}

void MainWindow::OnViewPainted() {
  if (!firstFramePainted_) {
    firstFramePainted_ = true;
    RequestSharpArt();
  }
  if (sharpArtPending_) {
    sharpArtPending_ = false;
    if (sharpArtListener_) sharpArtListener_();
  }
}

void MainWindow::OnSharpArt(std::shared_ptr<const RenderedArt> art) {
  const int width = art->spec.cabinetWidth;
  // Pictures for a size the cabinet has left since are not shown.
  if (width != identity_.CabinetWidth || !painter_) return;
  assets_->SetRenderedArt(std::move(art));
  PrepareCabinet(width, painter_->Density());
  painter_->Redraw();
  view_->SetSurface(&painter_->Surface());
  sharpArtPending_ = true;
  // The stretched pictures they replace, and what the worker thread used while rendering.
  ReleaseFreeHeap();
}

}  // namespace zorvani
