#pragma once
// Shared drawing helpers: the lettering face, text outlines, the embedded SVG sources, glows and
// colour arithmetic.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace art {

// DejaVu Sans at a pixel size; artgen stops if the machine does not have that face.
QFont Lettering(double pixelSize, bool bold = true);

// The outline of `text`, scaled uniformly to fit inside `box` (never enlarged past `pixelSize`)
// and centred on it by its ink, not by its advance.
QPainterPath FittedText(const QString& text, const QRectF& box, double pixelSize, bool bold = true);

// Renders the embedded source svg/<name>.svg into `target`.
void DrawSvg(QPainter& painter, const QString& name, const QRectF& target);

// A transparent premultiplied layer to draw glows or shadows into.
QImage NewLayer(int width, int height);

// Blurs `layer` by `sigma` of its own pixels and adds it onto `target` (additive light: glows).
// A layer of another size than `target` is stretched over the whole of it: a soft layer can be
// drawn and blurred at the design size for a cabinet of any size. A layer moved in is blurred in
// its own memory.
void AddGlow(QImage& target, QImage layer, double sigma);

// Blurs `layer` and lays it over `target` normally (shadows); sizes as for AddGlow.
void AddShadow(QImage& target, QImage layer, double sigma);

// `colour` with its RGB channels multiplied by `factor` (clamped).
QColor Scaled(const QColor& colour, double factor);

// Linear mix of two colours: t = 0 gives `a`, 1 gives `b`.
QColor Mix(const QColor& a, const QColor& b, double t);

// A painter with antialiasing and smooth pixmap transforms on.
void Smooth(QPainter& painter);

// The pixel size of a design-size picture on a cabinet `cabinetWidth` pixels wide: ScreenScale of
// its width and of its height.
QSize ScaledSize(QSize design, int cabinetWidth);

// Maps the painter's design coordinates onto a picture of `pixels` (nothing at the design size,
// so the 800-wide pictures are drawn exactly as they always were).
void MapDesignTo(QPainter& painter, QSize design, QSize pixels);

}  // namespace art
