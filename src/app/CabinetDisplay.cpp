#include "CabinetDisplay.h"

#include <QScreen>

#include "BuiltInArtSpec.h"
#include "DialogZoom.h"
#include "LineFlash.h"
#include "SkinArtwork.h"
#include "SlotMachine.h"

namespace zorvani {

CabinetDisplay::CabinetDisplay(CabinetView* view, const GameState& state, Messages& messages)
    : view_(view), state_(state), messages_(messages), assets_(std::make_unique<SkinAssets>()) {
  flashTimer_.setTimerType(Qt::PreciseTimer);
  flashTimer_.setInterval(kFlashIntervalMs);
  connect(&flashTimer_, &QTimer::timeout, this, [this] {
    if (machine_ != nullptr) FlashTick(machine_->Flash(), *painter_);
  });
}

CabinetDisplay::~CabinetDisplay() = default;

void CabinetDisplay::LoadSkin(const SkinArtSource& source) {
  source_ = source;
  // Fresh built-in pictures, then the skin's: nothing of the previous skin stays behind.
  SkinAssets fresh;
  LoadSkinArtwork(fresh, source.programDir, source.skinDir, source.prefix, messages_);
  fresh.SetRenderedArt(assets_->RenderedArtwork());
  *assets_ = std::move(fresh);
  if (painter_) {
    Prepare(cabinetWidth_, painter_->Density());
    painter_->PaintCabinet();
    assets_->ReleaseBuiltInPixels();
  }
}

void CabinetDisplay::CreatePainter(int cabinetWidth, qreal density) {
  Prepare(cabinetWidth, density);
  painter_ = std::make_unique<CabinetPainter>(
      *assets_, state_,
      CabinetPainter::Hooks{
          [this](const QRect& rect) { view_->UpdateCabinetRect(rect); },
          [this](bool on) { on && !reduceMotion_ ? flashTimer_.start() : flashTimer_.stop(); }},
      density);
  view_->SetCabinet(painter_.get());
}

void CabinetDisplay::SetMachine(SlotMachine* machine) {
  machine_ = machine;
  machine_->SetReelGeometry(assets_->Scale, assets_->Geometry.BlurStripHeight);
  if (painter_) painter_->SetMachine(machine);
}

void CabinetDisplay::SetReduceMotion(bool on) {
  reduceMotion_ = on;
  if (!flashTimer_.isActive()) return;
  // Stopped in the middle of a flash: every cell shows its symbol again.
  flashTimer_.stop();
  if (machine_ != nullptr) machine_->Flash().FlashPhase = false;
  for (int cell = 0; cell < kReelCount; ++cell) painter_->DrawReelCell(cell);
}

qreal CabinetDisplay::Density() const {
  return painter_ ? painter_->Density() : 1.0;
}

void CabinetDisplay::Prepare(int cabinetWidth, qreal density) {
  cabinetWidth_ = cabinetWidth;
  // Pictures rendered for another size are not used at this one; their memory is wanted now.
  if (const auto& rendered = assets_->RenderedArtwork();
      rendered && rendered->spec != BuiltInArtSpec(ScreenScale(cabinetWidth), density)) {
    assets_->SetRenderedArt(nullptr);
  }
  assets_->PrepareReelArtwork(cabinetWidth, SkinFolders(source_.programDir, source_.skinDir),
                              source_.prefix, messages_);
  // The reels' roll and the click areas follow at once; the outcome of a running spin was drawn
  // before its reels started and does not depend on the size.
  if (machine_ != nullptr)
    machine_->SetReelGeometry(assets_->Scale, assets_->Geometry.BlurStripHeight);
  if (painter_) {
    painter_->SetDensity(density);
    painter_->PreparePictures();
  }
  emit prepared();
}

void CabinetDisplay::RedrawAll() {
  painter_->Redraw();
  view_->SetCabinet(painter_.get());
}

void CabinetDisplay::FitToView() {
  if (!painter_ || !view_->isVisible()) return;
  const int width = view_->FittingCabinetWidth();
  const qreal density = view_->devicePixelRatioF();
  if (width != cabinetWidth_ || density != painter_->Density()) {
    Prepare(width, density);
    RedrawAll();
  }
  view_->update();
}

bool CabinetDisplay::UseRenderedArt(std::shared_ptr<const RenderedArt> art) {
  const int width = art->spec.cabinetWidth;
  // Pictures for a size the cabinet has left since are not shown.
  if (width != cabinetWidth_ || !painter_) return false;
  assets_->SetRenderedArt(std::move(art));
  Prepare(width, painter_->Density());
  RedrawAll();
  // Everything built in is now shown from the rendered pictures.
  assets_->ReleaseBuiltInPixels();
  return true;
}

double CabinetDisplay::DialogZoom(QSize designSize) const {
  const qreal density = view_->devicePixelRatioF();
  const QScreen* on = view_->screen();
  const QSize available = on != nullptr ? on->availableGeometry().size() : QSize();
  return DialogZoomFor(cabinetWidth_ / density, designSize, available);
}

}  // namespace zorvani
