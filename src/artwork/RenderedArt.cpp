/*
 * Lists a RenderedArt's pictures in one fixed order, gives the size each must have for a spec in
 * that same order, and renders them all. The cache and HasExpectedShape pair the two lists by
 * index, so Pictures and ExpectedSizes must change together. RenderArt fills every field, checks
 * the cancel flag between the costly steps, and turns an art::ArtError into an empty result.
 */
#include "RenderedArt.h"

#include <QPainter>

#include "Pictures.h"
#include "ScreenScale.h"

namespace zorvani {
namespace {

QSize Scaled(const ScreenScale& scale, int width, int height) {
  // A scaled length never drops below one pixel, so even a tiny cabinet gets pictures that are not
  // empty.
  return {std::max(scale(width), 1), std::max(scale(height), 1)};
}

// Where the display places the emblem.
QRect EmblemPlace(const ArtSpec& spec) {
  const ScreenScale scale(spec.cabinetWidth);
  const QSize size = EmblemSize(spec);
  // The emblem is centred in the scaled emblem area, and integer halving drops an odd pixel: an
  // area of 101 and an emblem of 50 give x = 25.
  return {QPoint((scale(kEmblemAreaWidth) - size.width()) / 2, scale(kEmblemTop)), size};
}

QImage MaskImage(const art::IndexedImage& mask) {
  QImage image(mask.width, mask.height, QImage::Format_RGB32);
  for (int y = 0; y < mask.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < mask.width; ++x)
      row[x] = mask.palette[mask.indices[static_cast<size_t>(y * mask.width + x)]] | 0xFF000000u;
  }
  return image;
}

}  // namespace

std::vector<QImage*> RenderedArt::Pictures() {
  std::vector<QImage*> all = {&background, &blurStrip, &bonusBlurStrip, &symbolSheet, &bonusIcons};
  for (QImage& button : unlitButtons) all.push_back(&button);
  for (QImage& button : litButtons) all.push_back(&button);
  // This order is the cache's file order: five whole pictures, the unlit buttons, the lit buttons,
  // then the digits and the emblem.
  for (QImage* picture : {&digitsRed, &digitsGreen, &logo, &logoMask}) all.push_back(picture);
  return all;
}

std::vector<const QImage*> RenderedArt::Pictures() const {
  // The const list is converted from the non-const one, so the two overloads cannot drift apart.
  const std::vector<QImage*> all = const_cast<RenderedArt*>(this)->Pictures();
  return {all.begin(), all.end()};
}

std::vector<QSize> ExpectedSizes(const ArtSpec& spec) {
  const ScreenScale scale(spec.cabinetWidth);
  const QSize strip = Scaled(scale, kCellSize, kBlurStripHeight);
  const QSize icon = Scaled(scale, kIconSize, kIconSize);
  std::vector<QSize> sizes = {Scaled(scale, kDesignWidth, kDesignHeight), strip, strip,
                              Scaled(scale, 4 * kCellSize, 4 * kCellSize),
                              QSize(icon.width(), 3 * icon.height())};
  // The spec's button sizes are added twice, first for the unlit faces and then for the lit ones.
  for (int lit = 0; lit < 2; ++lit)
    sizes.insert(sizes.end(), spec.buttonSizes.begin(), spec.buttonSizes.end());
  const int glyph = DigitGlyphWidth(spec);
  const QSize digits = art::LedDigitsSize(glyph);
  const QSize emblem = EmblemSize(spec);
  sizes.insert(sizes.end(), {digits, digits, emblem, emblem});
  return sizes;
}

bool HasExpectedShape(const RenderedArt& art) {
  const std::vector<QSize> sizes = ExpectedSizes(art.spec);
  const std::vector<const QImage*> pictures = art.Pictures();
  // The lists are compared pair by pair, which relies on each list having one entry per picture.
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (pictures[i]->size() != sizes[i] || pictures[i]->format() != QImage::Format_RGB32)
      return false;
  }
  return true;
}

std::optional<RenderedArt> RenderArt(const ArtSpec& spec, std::string* error,
                                     const std::atomic<bool>* cancel) {
  auto fail = [error](const char* reason) -> std::optional<RenderedArt> {
    if (error != nullptr) *error = reason;
    return std::nullopt;
  };
  auto cancelled = [cancel] { return cancel != nullptr && cancel->load(); };
  if (!IsValidSpec(spec)) return fail("invalid size for the built-in pictures");
  try {
    RenderedArt art;
    art.spec = spec;
    const int width = spec.cabinetWidth;
    art.background = art::Background(width);
    if (cancelled()) return fail("cancelled");
    art.blurStrip = art::BlurStrip(false, width);
    art.bonusBlurStrip = art::BlurStrip(true, width);
    if (cancelled()) return fail("cancelled");
    art.symbolSheet = art::SymbolSheet(width);
    art.bonusIcons = art::BonusIcons(width);
    for (const ButtonGeometry& button : kButtons) {
      const size_t i = IndexOf(button.button);
      art.unlitButtons[i] = art::ButtonFace(button.button, false, spec.buttonSizes[i]);
      art.litButtons[i] = art::ButtonFace(button.button, true, spec.buttonSizes[i]);
    }
    art.digitsRed = art::LedDigitsImage(false, DigitGlyphWidth(spec));
    art.digitsGreen = art::LedDigitsImage(true, DigitGlyphWidth(spec));
    if (cancelled()) return fail("cancelled");
    const QRect place = EmblemPlace(spec);
    // The emblem is made over a copy of the background at its place, so its pixels match what lies
    // behind it.
    const art::Emblem emblem = art::MakeEmblemOver(art.background.copy(place), place.size());
    art.logo = emblem.logo.convertToFormat(QImage::Format_RGB32);
    art.logoMask = MaskImage(emblem.mask);
    return art;
  } catch (const art::ArtError& failure) {
    if (error != nullptr) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace zorvani
