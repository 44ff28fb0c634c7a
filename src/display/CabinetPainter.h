#pragma once
// The cabinet on the window surface: one back-buffer image that every drawing operation paints
// into, reporting the rectangle it changed so the window can copy it out. A full repaint rebuilds
// the whole cabinet from the game state. Pictures are scaled once, here, at construction.

#include <QImage>
#include <QRect>
#include <array>
#include <functional>

#include "Cabinet.h"
#include "CabinetLayout.h"
#include "DigitDisplay.h"
#include "GameState.h"
#include "SkinAssets.h"
#include "SlotMachine.h"

namespace zorvani {

class CabinetPainter : public Cabinet {
 public:
  struct Hooks {
    std::function<void(const QRect&)> updated;  // a rectangle of the surface changed
    std::function<void(bool)> flashTimer;       // start (true) or stop the 300 ms flash timer
  };

  // `logicalDpi` turns the panel fonts' point sizes into pixels as the screen does.
  CabinetPainter(const SkinAssets& assets, const GameState& state, Hooks hooks,
                 int logicalDpi = 96);

  // Takes the pictures of the skin assets again (after a new skin was loaded into them) and
  // scales them for the cabinet; the next PaintCabinet shows them.
  void PreparePictures();

  // The machine whose reels the cells show; set once both exist.
  void SetMachine(const SlotMachine* machine) { machine_ = machine; }

  const QImage& Surface() const { return surface_; }
  const DigitDisplay& Digits() const { return digits_; }
  QRect CellRect(int cell) const;
  int MeterRowY() const { return meterRowY_; }

  void PaintCabinet() override;
  void DrawReelCell(int cell) override;
  void DrawSpinningReel(int cell, int offset) override;
  void DrawSettleStep(int cell, int frame) override;
  void CreateSettleBuffer(int cell) override;
  void ReleaseSettleBuffer(int cell) override;
  void DrawCellBox(int cell) override;
  void DrawButton(ButtonCode code, bool lit) override;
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

  void Changed(const QRect& rect);
  void DrawMeter(int value, int rightDesign, int top, bool green);
  void DrawEmblem();
  void DrawIconRow(int count, int maxIcons, int iconRow, bool rightToLeft);
  const ScaledButton& Button(ButtonCode code) const;

  const SkinAssets& assets_;
  const GameState& state_;
  const SlotMachine* machine_ = nullptr;
  Hooks hooks_;
  ScreenScale scale_;
  ReelGeometry geometry_;
  DigitDisplay digits_;
  PanelFonts fonts_;

  QImage surface_;
  QImage background_;  // stretched to the cabinet once
  std::array<ScaledButton, 4> buttons_;
  std::array<QImage, kReelCount> settleBuffers_;
  int meterRowY_ = 0;
};

}  // namespace zorvani
