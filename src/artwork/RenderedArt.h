#pragma once
// The built-in pictures rendered from their vector sources for one ArtSpec: each at the pixel size
// the display shows it at, so nothing is stretched. The background, blur strips, symbol sheet and
// bonus icons follow the cabinet's ScreenScale; the buttons take the sizes of the spec; the digit
// strips and the emblem keep their own size in logical pixels (scaled by the density only).

#include <QImage>
#include <QSize>
#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "ArtSpec.h"

namespace zorvani {

struct RenderedArt {
  ArtSpec spec;
  QImage background;      // ScreenScale of 800 x 600
  QImage blurStrip;       // ScreenScale of 76 x 912
  QImage bonusBlurStrip;  // the same size
  QImage symbolSheet;     // ScreenScale of 304 x 304; cell k at ScreenScale(76) times (k%4, k/4)
  QImage bonusIcons;      // three icons ScreenScale(16) square, one above the other
  std::array<QImage, kButtonCount> unlitButtons, litButtons;  // the spec's sizes
  QImage digitsRed, digitsGreen;  // 188 x 21 at 16 pixels a glyph, scaled by the density
  QImage logo, logoMask;          // the emblem, and its mask: black opaque, white transparent

  // Every picture in a fixed order (the cache stores them so), and the size each must have.
  std::vector<QImage*> Pictures();
  std::vector<const QImage*> Pictures() const;
};

// The size every picture of RenderedArt::Pictures must have for `spec`, in the same order.
std::vector<QSize> ExpectedSizes(const ArtSpec& spec);

// True when the pictures have exactly the sizes `spec` calls for, all in RGB32.
bool HasExpectedShape(const RenderedArt& art);

// Renders every picture for `spec`. Safe on any thread while a QGuiApplication exists. Empty,
// with `error` set, when the spec is invalid or the painting code cannot draw (a missing font),
// or when `cancel` was set (checked between pictures).
std::optional<RenderedArt> RenderArt(const ArtSpec& spec, std::string* error = nullptr,
                                     const std::atomic<bool>* cancel = nullptr);

}  // namespace zorvani
