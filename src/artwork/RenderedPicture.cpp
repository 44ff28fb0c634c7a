#include "RenderedPicture.h"

#include <cmath>

namespace zorvani {
namespace {

// A rendered picture and the part of the file it stands for.
struct Match {
  const QImage* picture = nullptr;
  QRect region;
};

Match Find(const RenderedArt& art, const QString& name, QSize fileSize, const QRect& from) {
  const QRect whole(QPoint(0, 0), fileSize);
  struct Whole {
    const char* name;
    const QImage* picture;
  };
  const Whole wholes[] = {
      {"background.jpg", &art.background},    {"blur.jpg", &art.blurStrip},
      {"bonusblur.jpg", &art.bonusBlurStrip}, {"symbols.jpg", &art.symbolSheet},
      {"bonusimg.bmp", &art.bonusIcons},      {"digits_red.bmp", &art.digitsRed},
      {"digits_green.bmp", &art.digitsGreen}, {"logo.bmp", &art.logo},
      {"logomask.bmp", &art.logoMask},
  };
  for (const Whole& w : wholes) {
    if (name == QLatin1String(w.name)) return {w.picture, whole};
  }
  // A button file holds the unlit state above the lit one; indexed by CabinetButton.
  const char* buttons[kButtonCount] = {"bet5but.jpg", "spinbut.jpg", "stopbut.jpg", "bet1but.jpg"};
  const int half = fileSize.height() / 2;
  for (size_t i = 0; i < kButtonCount; ++i) {
    if (name != QLatin1String(buttons[i])) continue;
    if (from.top() < half) return {&art.unlitButtons[i], QRect(0, 0, fileSize.width(), half)};
    return {&art.litButtons[i], QRect(0, half, fileSize.width(), fileSize.height() - half)};
  }
  return {};
}

// Position `v` of the file's region on the rendered picture; empty when it is not a whole pixel.
std::optional<int> Mapped(int v, int regionStart, int regionLength, int renderedLength) {
  const double exact = static_cast<double>(v - regionStart) * renderedLength / regionLength;
  const double nearest = std::round(exact);
  if (std::abs(exact - nearest) > 1e-6) return std::nullopt;
  return static_cast<int>(nearest);
}

}  // namespace

std::optional<QImage> RenderedPicture(const RenderedArt& art, const QString& name, QSize fileSize,
                                      const QRect& from, QSize size) {
  const Match match = Find(art, name, fileSize, from);
  if (match.picture == nullptr || match.picture->isNull() || !match.region.contains(from))
    return std::nullopt;
  const QImage& picture = *match.picture;
  if (from == match.region) {
    if (picture.size() != size) return std::nullopt;
    return picture;
  }
  // A part of the region (one icon of the bonus icons, say): only where its edges fall on whole
  // rendered pixels and it comes out at exactly the size wanted.
  const auto left = Mapped(from.left(), match.region.left(), match.region.width(), picture.width());
  const auto right =
      Mapped(from.right() + 1, match.region.left(), match.region.width(), picture.width());
  const auto top = Mapped(from.top(), match.region.top(), match.region.height(), picture.height());
  const auto bottom =
      Mapped(from.bottom() + 1, match.region.top(), match.region.height(), picture.height());
  if (!left || !right || !top || !bottom) return std::nullopt;
  const QRect part(QPoint(*left, *top), QPoint(*right - 1, *bottom - 1));
  if (part.size() != size) return std::nullopt;
  return picture.copy(part);
}

}  // namespace zorvani
