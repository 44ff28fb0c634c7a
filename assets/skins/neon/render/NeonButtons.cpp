// The neon cabinet's push buttons: smoked acrylic caps ringed by a neon tube. Unlit, the tube is
// dark glass and the label barely shows; lit, the tube burns and floods the cap with its colour.

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "Effects.h"
#include "Layout.h"
#include "NeonPictures.h"
#include "Painting.h"

namespace neon {
namespace {

using art::ButtonKind, art::kButtonWidth, art::kButtonHeight, art::Mix, art::Scaled;

// One button's look: the kind it draws, its label on one or two lines, and the colour of its tube.
struct ButtonDesign {
  ButtonKind kind;
  const char* firstLine;
  const char* secondLine;  // nullptr for one line
  QRgb tube;
};

// Holds one design for each of the four kinds. ButtonStates looks kinds up here, so a kind not
// listed gets only the bare well colour.
constexpr std::array<ButtonDesign, 4> kDesigns = {{
    {ButtonKind::BetMax, "BET", "MAX", 0xffffb020},
    {ButtonKind::Spin, "SPIN", nullptr, 0xff5cf22a},
    {ButtonKind::Stop, "STOP", nullptr, 0xffff2e6e},
    {ButtonKind::BetOne, "BET", "ONE", 0xff16d8f0},
}};

// A single line is fitted into a 50 by 15 box. Two lines each get a 44 by 12 box, one above the
// other, and are merged into one path, so they are stroked and filled together.
QPainterPath Label(const ButtonDesign& design) {
  const double midX = kButtonWidth / 2.0;
  if (design.secondLine == nullptr)
    return art::FittedText(QString::fromLatin1(design.firstLine), QRectF(midX - 25, 20, 50, 15),
                           40);
  QPainterPath label =
      art::FittedText(QString::fromLatin1(design.firstLine), QRectF(midX - 22, 12.5, 44, 12), 40);
  label.addPath(
      art::FittedText(QString::fromLatin1(design.secondLine), QRectF(midX - 22, 29.5, 44, 12), 40));
  return label;
}

// Draws on the button image and, when lit, also on a separate light layer. AddGlow merges that
// layer once the painters have ended; the unlit state leaves it empty and skips the merge.
QImage DrawState(const ButtonDesign& design, bool lit) {
  QImage image(kButtonWidth, kButtonHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor::fromRgb(kWellColour));
  const QColor tube(design.tube);
  const QRectF cap(4, 4, kButtonWidth - 8.0, kButtonHeight - 8.0);
  QImage light = art::NewLayer(kButtonWidth, kButtonHeight);
  {
    QPainter painter(&image), glow(&light);
    art::Smooth(painter);
    art::Smooth(glow);
    // The steel bezel and the smoked cap.
    QLinearGradient bezel(0, 1, 0, kButtonHeight - 1);
    bezel.setColorAt(0, QColor(0x9a, 0x96, 0xb0));
    bezel.setColorAt(0.5, QColor(0x2a, 0x26, 0x3a));
    bezel.setColorAt(1, QColor(0x6a, 0x66, 0x80));
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(bezel);
    painter.drawRoundedRect(QRectF(1.5, 1.5, kButtonWidth - 3.0, kButtonHeight - 3.0), 12, 12);
    QLinearGradient smoke(cap.topLeft(), cap.bottomLeft());
    // Lit, the cap takes the tube colour scaled down, darker at the bottom; unlit, it is a fixed
    // dark smoke.
    smoke.setColorAt(0, lit ? Scaled(tube, 0.42) : QColor(0x1c, 0x18, 0x26));
    smoke.setColorAt(1, lit ? Scaled(tube, 0.16) : QColor(0x08, 0x06, 0x0e));
    painter.setBrush(smoke);
    painter.drawRoundedRect(cap, 10, 10);
    if (lit) {
      QRadialGradient flood(cap.center(), cap.width() * 0.6);
      QColor hot = tube;
      hot.setAlpha(120);
      flood.setColorAt(0, hot);
      flood.setColorAt(1, QColor(0, 0, 0, 0));
      painter.setPen(Qt::NoPen);
      painter.setBrush(flood);
      painter.drawRoundedRect(cap, 10, 10);
    }

    // The tube round the cap.
    QPainterPath ring;
    // The tube runs 3 pixels inside the cap's edge.
    ring.addRoundedRect(cap.adjusted(3, 3, -3, -3), 7.5, 7.5);
    painter.setBrush(Qt::NoBrush);
    if (lit) {
      // Lit, the tube is drawn three times: a wide stroke on the glow layer, a 2.4-pixel body,
      // then a thin pale core on top.
      glow.setPen(QPen(tube, 5));
      glow.drawPath(ring);
      painter.setPen(QPen(tube, 2.4));
      painter.drawPath(ring);
      painter.setPen(QPen(Mix(tube, Qt::white, 0.8), 1.0));
      painter.drawPath(ring);
    } else {
      painter.setPen(QPen(Scaled(tube, 0.38), 2.4));
      painter.drawPath(ring);
    }

    const QPainterPath label = Label(design);
    if (lit) {
      glow.setPen(QPen(tube, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      glow.drawPath(label);
      // A lit label gets a dark outline in the tube's colour under a pale fill, plus its own glow;
      // an unlit label is only a dim flat fill.
      painter.setPen(QPen(Scaled(tube, 0.25), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPath(label);
      painter.setPen(Qt::NoPen);
      painter.setBrush(Mix(tube, Qt::white, 0.85));
    } else {
      painter.setPen(Qt::NoPen);
      painter.setBrush(Scaled(tube, 0.45));
    }
    painter.drawPath(label);

    // A glint across the top of the acrylic.
    QLinearGradient gloss(cap.topLeft(), QPointF(cap.left(), cap.top() + cap.height() * 0.45));
    gloss.setColorAt(0, QColor(255, 255, 255, lit ? 110 : 45));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // The glint covers the top 45 percent of the cap, inset 3 pixels at each side.
    painter.drawRoundedRect(cap.adjusted(3, 1, -3, -cap.height() * 0.55), 7, 7);
  }
  if (lit) art::AddGlow(image, light, 1.8);
  return image;
}

}  // namespace

QImage ButtonStates(ButtonKind kind) {
  // The two states are stacked: unlit in the top half and lit in the bottom half, each
  // kButtonHeight tall.
  QImage image(kButtonWidth, 2 * kButtonHeight, QImage::Format_RGB32);
  image.fill(QColor::fromRgb(kWellColour));
  QPainter painter(&image);
  for (const ButtonDesign& design : kDesigns) {
    if (design.kind != kind) continue;
    painter.drawImage(0, 0, DrawState(design, false));
    painter.drawImage(0, kButtonHeight, DrawState(design, true));
  }
  return image;
}

}  // namespace neon
