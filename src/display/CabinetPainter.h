#pragma once
// The cabinet on the window surface: one back-buffer image, in device pixels, that every drawing
// operation paints into, reporting the rectangle it changed so the window can copy it out. A full
// repaint rebuilds the whole cabinet from the game state. The pictures this class draws itself are
// scaled when the cabinet's size is set, never while drawing.

#include <QImage>
#include <QRect>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Cabinet.h"
#include "CabinetGeometry.h"
#include "DigitDisplay.h"
#include "GameState.h"
#include "PanelFonts.h"
#include "PixelCopy.h"
#include "SkinAssets.h"
#include "SlotMachine.h"

namespace zorvani {

class CabinetPainter : public Cabinet {
 public:
  struct Hooks {
    std::function<void(const QRect&)> updated;  // a rectangle of the surface changed
    std::function<void(bool)> flashTimer;       // start (true) or stop the 300 ms flash timer
  };

  // `density`: device pixels per pixel of the window system (2 on a 200 % display); the
  // pictures drawn at their own pixel size (digits, emblem) take that many device pixels, or
  // fewer on a cabinet too small for that (ScreenScale::OwnSize).
  CabinetPainter(const SkinAssets& assets, const GameState& state, Hooks hooks,
                 qreal density = 1.0);

  // Takes the skin assets again, after a new skin was loaded into them or they were prepared for
  // another size: sizes the surface for their scale and scales the background, the buttons and
  // the fonts. The next PaintCabinet or Redraw fills the surface.
  void PreparePictures();
  // The density the next PreparePictures uses.
  void SetDensity(qreal density) { density_ = density; }
  qreal Density() const { return density_; }
  // Paints the whole cabinet as it stood before PreparePictures: the buttons as last lit, the
  // last win if it still showed, a settling reel's snapshot taken again. Used after a change of
  // size, idle or in the middle of a spin.
  void Redraw();

  // The machine whose reels the cells show; set once both exist.
  void SetMachine(const SlotMachine* machine) { machine_ = machine; }

  // The cabinet as drawn, but for the cells of rolling reels (see RollingPieces).
  const QImage& Surface() const { return surface_; }
  // The blur of the rolling reels, in the surface's pixels: one piece a cell, two where the strip
  // wraps. Whoever shows the surface draws these over it straight from their strip, so that a
  // moving cell is copied once a frame instead of into the surface and out again. A cell goes
  // into the surface once it stops rolling (it settles, shows a symbol or a box).
  std::vector<PicturePiece> RollingPieces() const;
  // The surface with the rolling cells in it: what a window shows.
  QImage Composed() const;
  // The digits at their own pixel size, for other windows (the borrow dialog).
  const DigitDisplay& Digits() const { return digits_; }
  // The cabinet's meters (a number too long for its room is drawn narrower), and the emblem's
  // size on the surface.
  const DigitDisplay& MeterDigits() const { return meterDigits_; }
  // Digits `factor` times their design size, for a zoomed window's meters: from strips rendered
  // at that size when the artwork layer has made them, else the strips enlarged.
  DigitDisplay DigitsAt(qreal factor) const;
  QSize EmblemSize() const { return logo_.size(); }
  // What the Winnings meter shows; nothing once the panel was cleared for a spin.
  std::optional<int> WinningsShown() const { return winningsShown_; }
  QRect CellRect(int cell) const;
  int MeterRowY() const { return meterRowY_; }

  void PaintCabinet() override;
  void DrawReelCell(int cell) override;
  void DrawSpinningReel(int cell, int offset) override;
  void DrawSettleStep(int cell, int frame) override;
  void CreateSettleBuffer(int cell) override;
  void ReleaseSettleBuffer(int cell) override;
  void DrawCellBox(int cell) override;
  void DrawButton(CabinetButton button, bool lit) override;
  void DrawStatusPanel() override;
  void DrawCreditsMeter() override;
  void DrawBetMeter() override;
  void DrawBellPoolMeter() override;
  void DrawWinningsMeter(int amount) override;
  void DrawCherryRow() override;
  void DrawBellRow() override;
  void StartLineFlashing() override;
  void StopLineFlashing() override;

 private:
  struct ScaledButton {
    QRect place;
    QImage unlit, lit;
  };

  struct Rolling {
    const QImage* strip = nullptr;
    int offset = 0;  // the strip's row at the cell's top
  };

  void Changed(const QRect& rect);
  void AppendRollingPieces(int cell, const Rolling& rolling,
                           std::vector<PicturePiece>& pieces) const;
  // Draws a rolling cell's last blur into the surface: it is no longer drawn over it.
  void StopRolling(int cell);
  void DrawMeter(int value, PanelMeter meter, int top, bool green);
  int BellPoolMeterTop() const;
  void DrawEmblem();
  void DrawIconRow(int count, int maxIcons, int iconRow, bool rightToLeft);

  const SkinAssets& assets_;
  const GameState& state_;
  const SlotMachine* machine_ = nullptr;
  Hooks hooks_;
  ScreenScale scale_;
  ReelGeometry geometry_;
  qreal density_ = 1.0;
  DigitDisplay digits_, meterDigits_;
  QImage logo_, logoMask_;  // at the density
  PanelFonts fonts_;
  std::array<QRect, kPanelLabels.size()> labelBoxes_;    // in the order of kPanelLabels
  std::map<int, DigitDisplay> narrowDigits_;             // by glyph width
  std::array<bool, kPanelLabels.size()> narrowShown_{};  // a meter's last number was narrowed

  QImage surface_;
  QImage background_;  // stretched to the cabinet once
  std::array<ScaledButton, kButtonCount> buttons_;
  std::array<QImage, 3> bonusIcons_;      // bar, cherries, bell, each scaled to ScreenScale(16)
  std::array<bool, kButtonCount> lit_{};  // as last drawn
  std::optional<int> winningsShown_;
  std::array<QImage, kReelCount> settleBuffers_;
  std::array<std::optional<Rolling>, kReelCount> rolling_{};
  int meterRowY_ = 0;
};

}  // namespace zorvani
