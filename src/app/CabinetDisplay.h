#pragma once
// The cabinet on the main window: the skin's pictures, the painter that draws them into the back
// buffer, the view that shows it and the line-flash timer. Made again for every cabinet size and
// pixel density through one path, Prepare, never per frame.

#include <QObject>
#include <QSize>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "CabinetPainter.h"
#include "CabinetView.h"
#include "SkinAssets.h"

namespace zorvani {

struct GameState;
class Messages;
class SlotMachine;

// Where a skin's replacement pictures are found and what they are called.
struct SkinArtSource {
  QString programDir;  // with its trailing separator
  QString skinDir;     // empty: the built-in skin
  QString prefix;
};

class CabinetDisplay : public QObject {
  Q_OBJECT

 public:
  CabinetDisplay(CabinetView* view, const GameState& state, Messages& messages);
  ~CabinetDisplay() override;

  // Loads the pictures of a skin over fresh built-in ones, keeping the rendered built-in pictures
  // (they stand in only for pictures the skin leaves built in). Before the painter exists this is
  // the first load; afterwards the cabinet is prepared and painted again at once.
  void LoadSkin(const SkinArtSource& source);
  // Makes the painter once the first pictures are prepared for `cabinetWidth` device pixels.
  void CreatePainter(int cabinetWidth, qreal density);
  // The machine whose reels and line flashes are drawn; it learns the reels' geometry now and at
  // every change of size.
  void SetMachine(SlotMachine* machine);

  // The one path that makes the pictures for a size: start-up, every change of size or density,
  // sharp pictures arriving and a new skin. `density`: device pixels per window-system pixel.
  void Prepare(int cabinetWidth, qreal density);
  // Follows the view's size and density: prepares and redraws when either changed.
  void FitToView();
  // Built-in pictures rendered for the cabinet's size: used when still for the size shown.
  // Returns whether they were taken.
  bool UseRenderedArt(std::shared_ptr<const RenderedArt> art);

  void StopFlashTimer() { flashTimer_.stop(); }
  // Reduce Motion: the paying lines stay still (their symbols shown) instead of flashing.
  void SetReduceMotion(bool on);
  bool ReduceMotion() const { return reduceMotion_; }

  int CabinetWidth() const { return cabinetWidth_; }
  qreal Density() const;
  const SkinAssets& Assets() const { return *assets_; }
  CabinetPainter& Painter() { return *painter_; }
  const CabinetPainter& Painter() const { return *painter_; }
  CabinetView* View() const { return view_; }
  // How much a dialog designed `designSize` large grows over the cabinet as drawn now: with the
  // cabinet's width in the window system's pixels, and no larger than the screen allows.
  double DialogZoom(QSize designSize) const;

 signals:
  // The pictures were made for a new size, density or skin.
  void prepared();

 private:
  void RedrawAll();

  CabinetView* view_;
  const GameState& state_;
  Messages& messages_;
  SlotMachine* machine_ = nullptr;
  std::unique_ptr<SkinAssets> assets_;
  std::unique_ptr<CabinetPainter> painter_;
  SkinArtSource source_;
  int cabinetWidth_ = kDesignWidth;
  QTimer flashTimer_;
  bool reduceMotion_ = false;
};

}  // namespace zorvani
