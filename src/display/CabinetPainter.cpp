#include "CabinetPainter.h"

#include <QPainter>

namespace zorvani {
namespace {

const QImage& ButtonPicture(const SkinAssets& assets, CabinetButton button) {
  switch (button) {
    case CabinetButton::BetMax:
      return assets.BetMaxButton;
    case CabinetButton::BetOne:
      return assets.BetOneButton;
    case CabinetButton::Stop:
      return assets.StopButton;
    case CabinetButton::Spin:
      break;
  }
  return assets.SpinButton;
}

}  // namespace

CabinetPainter::CabinetPainter(const SkinAssets& assets, const GameState& state, Hooks hooks,
                               qreal density)
    : assets_(assets),
      state_(state),
      hooks_(std::move(hooks)),
      density_(density),
      digits_(assets.DigitsSmall, assets.GreenSmall),
      meterDigits_(assets.DigitsSmall, assets.GreenSmall, density) {
  PreparePictures();
}

DigitDisplay CabinetPainter::DigitsAt(qreal factor) const {
  DigitDisplay digits(assets_.DigitsSmall, assets_.GreenSmall, factor);
  // Digit strips rendered at this size, when the artwork layer has made them, are sharper than
  // the enlarged ones.
  const QSize strip = digits.StripSize();
  const auto red =
      assets_.RenderedPictureOf(assets_.DigitsSmall, assets_.DigitsSmall.rect(), strip);
  const auto green =
      assets_.RenderedPictureOf(assets_.GreenSmall, assets_.GreenSmall.rect(), strip);
  if (red && green) digits.UseStrips(*red, *green);
  return digits;
}

void CabinetPainter::PreparePictures() {
  scale_ = assets_.Scale;
  geometry_ = assets_.Geometry;
  digits_ = DigitDisplay(assets_.DigitsSmall, assets_.GreenSmall);
  // The digits and the emblem keep their own pixel size at the density, or shrink with a cabinet
  // too small for that.
  meterDigits_ = DigitsAt(scale_.OwnSize(kGlyphWidth, density_) / static_cast<qreal>(kGlyphWidth));
  narrowDigits_.clear();
  fonts_ = PanelFontsFor(scale_.CabinetWidth(), meterDigits_.GlyphWidth());
  for (size_t i = 0; i < kPanelLabels.size(); ++i)
    labelBoxes_[i] = LabelBox(kPanelLabels[i], fonts_.labels[i], scale_, meterDigits_.GlyphWidth());
  narrowShown_.fill(false);
  const QSize emblem(scale_.OwnSize(assets_.Logo.width(), density_),
                     scale_.OwnSize(assets_.Logo.height(), density_));
  // Rendered at this size (over the cabinet as drawn here) when the artwork layer has made it;
  // the mask stays two-coloured.
  const auto renderedLogo = assets_.RenderedPictureOf(assets_.Logo, assets_.Logo.rect(), emblem);
  const auto renderedMask =
      assets_.RenderedPictureOf(assets_.LogoMask, assets_.LogoMask.rect(), emblem);
  if (renderedLogo && renderedMask) {
    logo_ = *renderedLogo;
    logoMask_ = *renderedMask;
  } else if (emblem == assets_.Logo.size()) {
    logo_ = assets_.Logo;
    logoMask_ = assets_.LogoMask;
  } else {
    logo_ = assets_.Logo.scaled(emblem, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    logoMask_ = assets_.LogoMask.scaled(emblem, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  // The pictures of the old size go before those of the new one are made. A rolling cell is drawn
  // again at the new size by the next frame, or as its symbol by the next repaint.
  rolling_.fill(std::nullopt);
  surface_ = QImage();
  background_ = QImage();
  surface_ = QImage(scale_(kDesignWidth), scale_(kDesignHeight), QImage::Format_RGB32);
  surface_.fill(Qt::black);
  const QImage& backgroundPicture = assets_.BackgroundPicture;
  background_ = assets_.ScaledPicture(backgroundPicture, backgroundPicture.rect(), surface_.size());
  // A button picture's pixel size counts in design units: the button grows with the cabinet.
  for (const ButtonGeometry& button : kButtons) {
    const DesignPoint place = button.drawn;
    const QImage& picture = ButtonPicture(assets_, button.button);
    const int w = picture.width(), h = picture.height();
    const QRect target(QPoint(scale_(place.x), scale_(place.y)),
                       QPoint(scale_(place.x + w) - 1, scale_(place.y + h / 2) - 1));
    buttons_[IndexOf(button.button)] = {
        target, assets_.ScaledPicture(picture, QRect(0, 0, w, h / 2), target.size()),
        assets_.ScaledPicture(picture, QRect(0, h / 2, w, h - h / 2), target.size())};
  }
  // The feature counters' icons, square, their design size scaled once here (the places they are
  // drawn at may be a pixel larger, which the cleared row leaves black).
  const QImage& icons = assets_.BonusImg;
  const int icon = icons.height() / 3;
  for (int row = 0; row < 3; ++row) {
    bonusIcons_[static_cast<size_t>(row)] =
        assets_.ScaledPicture(icons, QRect(0, row * icon, icons.width(), icon),
                              QSize(scale_(icons.width()), scale_(icon)));
  }
}

void CabinetPainter::Redraw() {
  const std::array<bool, kButtonCount> lit = lit_;
  const std::optional<int> winnings = winningsShown_;
  PaintCabinet();
  for (const ButtonGeometry& button : kButtons) {
    const size_t i = IndexOf(button.button);
    if (lit[i] != lit_[i]) DrawButton(button.button, lit[i]);
  }
  if (winnings) DrawWinningsMeter(*winnings);
  // A reel that is settling bounces a snapshot of its cell: take it again at the new size.
  for (int cell = 0; cell < kReelCount; ++cell) {
    if (settleBuffers_[cell].isNull()) continue;
    CreateSettleBuffer(cell);
    const QRect cellRect = CellRect(cell);
    QPainter copier(&settleBuffers_[cell]);
    copier.drawImage(0, 0, surface_, cellRect.left(), cellRect.top(), settleBuffers_[cell].width(),
                     settleBuffers_[cell].height());
  }
}

void CabinetPainter::Changed(const QRect& rect) {
  if (hooks_.updated) hooks_.updated(rect);
}

void CabinetPainter::PaintCabinet() {
  {
    QPainter painter(&surface_);
    painter.drawImage(0, 0, background_);
  }
  for (int cell = 0; cell < kReelCount; ++cell) DrawReelCell(cell);
  DrawStatusPanel();
  DrawCreditsMeter();
  DrawBellPoolMeter();
  DrawBetMeter();
  DrawButton(CabinetButton::BetMax, true);
  DrawButton(CabinetButton::Spin, true);
  DrawButton(CabinetButton::Stop, false);
  DrawButton(CabinetButton::BetOne, true);
  DrawCherryRow();
  DrawBellRow();
  DrawEmblem();
  Changed(surface_.rect());
}

void CabinetPainter::DrawEmblem() {
  // The mask clears the emblem's shape (AND), the emblem fills it in (OR); black emblem pixels
  // under white mask pixels leave the background as it was.
  const QImage& logo = logo_;
  const QImage& mask = logoMask_;
  const int left = (scale_(kEmblemAreaWidth) - logo.width()) / 2;
  const int top = scale_(kEmblemTop);
  const QRect area = QRect(left, top, logo.width(), logo.height()) & surface_.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(surface_.scanLine(y));
    const auto* logoRow = reinterpret_cast<const QRgb*>(logo.constScanLine(y - top));
    const auto* maskRow = reinterpret_cast<const QRgb*>(mask.constScanLine(y - top));
    for (int x = area.left(); x <= area.right(); ++x) {
      row[x] = ((row[x] & maskRow[x - left]) | logoRow[x - left]) | 0xFF000000u;
    }
  }
}

void CabinetPainter::StartLineFlashing() {
  if (hooks_.flashTimer) hooks_.flashTimer(true);
}

void CabinetPainter::StopLineFlashing() {
  if (hooks_.flashTimer) hooks_.flashTimer(false);
}

void CabinetPainter::DrawButton(CabinetButton button, bool lit) {
  const ScaledButton& scaled = buttons_[IndexOf(button)];
  lit_[IndexOf(button)] = lit;
  QPainter painter(&surface_);
  painter.drawImage(scaled.place.topLeft(), lit ? scaled.lit : scaled.unlit);
  Changed(scaled.place);
}

}  // namespace zorvani
