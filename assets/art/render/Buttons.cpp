// The four push buttons, each as a pair of states: unlit (matte, dark) above lit (bright, glossy,
// glowing from inside). Their corners are the colour of the cabinet's button wells.

#include <QLinearGradient>
#include <QRadialGradient>
#include <QStringList>
#include <array>

#include "Layout.h"
#include "Painting.h"
#include "Pictures.h"

namespace art {

namespace {

// The floor of the cabinet's button wells (cabinet.svg paints them this colour): the button
// pictures' corners are this colour too, so they sit in the wells without a seam.
constexpr QRgb kWellColour = 0xff0e0b0b;

struct ButtonDesign {
  ButtonKind kind;
  const char* firstLine;
  const char* secondLine;  // nullptr for one line
  QRgb base;
  QRgb letters;
  QRgb letterOutline;
};

constexpr std::array<ButtonDesign, 4> kDesigns = {{
    {ButtonKind::BetMax, "BET", "MAX", 0xfff0b418, 0xff2c1600, 0xfffff2c0},
    {ButtonKind::Spin, "SPIN", nullptr, 0xff1cc038, 0xffffffff, 0xff033a0e},
    {ButtonKind::Stop, "STOP", nullptr, 0xffe42420, 0xffffffff, 0xff4a0000},
    {ButtonKind::BetOne, "BET", "ONE", 0xff2a7af2, 0xffffffff, 0xff03204e},
}};

QColor Desaturated(const QColor& colour, double amount) {
  const int grey = qGray(colour.rgb());
  return Mix(colour, QColor(grey, grey, grey), amount);
}

void DrawButton(QPainter& painter, const ButtonDesign& design, bool lit) {
  const QColor base = lit ? QColor(design.base) : Scaled(Desaturated(design.base, 0.35), 0.5);
  Smooth(painter);

  // The rim the cap sits in.
  const QRectF rim(1.5, 1.5, kButtonWidth - 3.0, kButtonHeight - 3.0);
  QLinearGradient rimShade(rim.topLeft(), rim.bottomLeft());
  rimShade.setColorAt(0, Scaled(base, 0.35));
  rimShade.setColorAt(1, Scaled(base, 0.15));
  painter.setPen(QPen(QColor(0, 0, 0), 1.0));
  painter.setBrush(rimShade);
  painter.drawRoundedRect(rim, 11, 11);

  // The cap: a rounded slab, lighter along its top edge.
  const QRectF cap = rim.adjusted(2.5, 2, -2.5, -3);
  QLinearGradient capShade(cap.topLeft(), cap.bottomLeft());
  capShade.setColorAt(0, Mix(base, Qt::white, lit ? 0.55 : 0.25));
  capShade.setColorAt(0.25, base);
  capShade.setColorAt(0.8, Scaled(base, 0.72));
  capShade.setColorAt(1, Scaled(base, 0.45));
  painter.setPen(QPen(Scaled(base, 0.3), 1.0));
  painter.setBrush(capShade);
  painter.drawRoundedRect(cap, 9, 9);

  const QRectF face = cap.adjusted(3, 3, -3, -4);
  if (lit) {
    // Light from the lamp behind the plastic.
    QRadialGradient lamp(face.center(), face.width() * 0.62);
    QColor hot = Mix(base, Qt::white, 0.5), fade = base;
    hot.setAlpha(220);
    fade.setAlpha(0);
    lamp.setColorAt(0, hot);
    lamp.setColorAt(1, fade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lamp);
    painter.drawRoundedRect(face, 7, 7);
  }

  // Gloss over the upper half.
  const QRectF glossBox(face.left() + 1, cap.top() + 1.5, face.width() - 2, face.height() * 0.42);
  QLinearGradient gloss(glossBox.topLeft(), glossBox.bottomLeft());
  gloss.setColorAt(0, QColor(255, 255, 255, lit ? 170 : 60));
  gloss.setColorAt(1, QColor(255, 255, 255, lit ? 24 : 6));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawRoundedRect(glossBox, 7, 7);

  // The label, outlined so it reads on its colour.
  QColor letters(design.letters), outline(design.letterOutline);
  if (!lit) {
    letters = Mix(letters, base, 0.4);
    outline = Mix(outline, base, 0.65);
  }
  QPainterPath label;
  const double midX = kButtonWidth / 2.0;
  if (design.secondLine == nullptr) {
    label = FittedText(QString::fromLatin1(design.firstLine), QRectF(midX - 27, 19, 54, 16), 40);
  } else {
    label = FittedText(QString::fromLatin1(design.firstLine), QRectF(midX - 26, 11.5, 52, 13), 40);
    label.addPath(
        FittedText(QString::fromLatin1(design.secondLine), QRectF(midX - 26, 28.5, 52, 13), 40));
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(outline, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(label);
  painter.setPen(Qt::NoPen);
  painter.setBrush(letters);
  painter.drawPath(label);
}

const ButtonDesign& DesignOf(ButtonKind kind) {
  for (const ButtonDesign& design : kDesigns) {
    if (design.kind == kind) return design;
  }
  return kDesigns[0];
}

}  // namespace

QImage ButtonStates(ButtonKind kind) {
  QImage image(kButtonWidth, 2 * kButtonHeight, QImage::Format_RGB32);
  image.fill(QColor::fromRgb(kWellColour));
  for (int lit = 0; lit < 2; ++lit) {
    QPainter painter(&image);
    painter.translate(0, lit * kButtonHeight);
    DrawButton(painter, DesignOf(kind), lit == 1);
  }
  return image;
}

QImage ButtonFace(ButtonKind kind, bool lit, QSize size) {
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(QColor::fromRgb(kWellColour));
  QPainter painter(&image);
  MapDesignTo(painter, QSize(kButtonWidth, kButtonHeight), image.size());
  DrawButton(painter, DesignOf(kind), lit);
  return image;
}

}  // namespace art
