#pragma once
// The built-in pictures made sharp: once the first frame is on screen (with the 800-wide pictures
// stretched, so start-up never waits), the artwork layer's worker renders them at the cabinet's
// size, or reads them from its cache, and hands them to the display. Every change of size asks
// again once the size has held for a moment: the window manager's first fitting of a new window,
// or a window edge being dragged, would otherwise have pictures rendered for sizes that last a
// fraction of a second.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "ArtWorker.h"

namespace zorvani {

class CabinetDisplay;

class SharpArtRequester : public QObject {
  Q_OBJECT

 public:
  explicit SharpArtRequester(CabinetDisplay& display);
  ~SharpArtRequester() override;

  // Called once the cabinet has been painted with sharp pictures (after each arrival); for
  // start-up measurements and tests.
  void SetShownListener(std::function<void()> listener) { shownListener_ = std::move(listener); }

 public slots:
  // The cabinet was prepared for a new size: ask once it has held.
  void AskOnceSettled();
  // The view was painted.
  void NotePainted();

 private:
  void Ask();
  void Arrived(std::shared_ptr<const RenderedArt> art);

  CabinetDisplay& display_;
  std::unique_ptr<ArtWorker> worker_;
  QTimer settledTimer_;
  bool firstFramePainted_ = false;
  bool shownPending_ = false;  // arrived, not yet painted
  std::function<void()> shownListener_;
};

}  // namespace zorvani
