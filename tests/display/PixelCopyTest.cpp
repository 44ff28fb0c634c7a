// The row copier of the reel frames leaves exactly the pixels QPainter::drawImage leaves, edges
// and clipping included, and falls back to QPainter for pictures with alpha.

#include <gtest/gtest.h>

#include <QPainter>

#include "PixelCopy.h"

namespace zorvani {
namespace {

// Every pixel different, so a row or column off by one shows.
QImage Numbered(int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x + y) % 256, 128 + x % 2 * 127));
    }
  }
  return image;
}

QImage ByPainter(QImage target, QPoint at, const QImage& source, const QRect& from) {
  QPainter painter(&target);
  painter.drawImage(at, source, from);
  painter.end();
  return target;
}

struct CopyCase {
  const char* what;
  QPoint at;
  QRect from;
};

// Into each format a window's backing store may have: an opaque picture replaces what was there,
// alpha included.
TEST(PixelCopyTest, SamePixelsAsQPainterClippedToBothPictures) {
  const QImage source = Numbered(40, 30, QImage::Format_RGB32);
  const CopyCase cases[] = {
      {"inside both", {5, 6}, {3, 4, 20, 10}},
      {"whole source", {0, 0}, {0, 0, 40, 30}},
      {"past the target's right and bottom", {35, 38}, {0, 0, 40, 30}},
      {"starting left of and above the target", {-7, -3}, {2, 2, 20, 20}},
      {"source rectangle reaching past the source", {1, 1}, {30, 25, 20, 20}},
      {"source rectangle starting before the source", {10, 10}, {-5, -4, 12, 12}},
      {"one pixel", {49, 44}, {39, 29, 1, 1}},
      {"nothing left after clipping", {60, 10}, {0, 0, 10, 10}},
  };
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_ARGB32}) {
    SCOPED_TRACE(format);
    const QImage target = Numbered(50, 45, format).mirrored(true, false);
    for (const CopyCase& c : cases) {
      SCOPED_TRACE(c.what);
      QImage copied = target;
      CopyPixels(copied, c.at, source, c.from);
      EXPECT_EQ(copied, ByPainter(target, c.at, source, c.from));
    }
  }
}

TEST(PixelCopyTest, SourceWithAlphaIsBlendedAsQPainterBlendsIt) {
  const QImage source = Numbered(16, 16, QImage::Format_ARGB32);
  const QImage target = Numbered(20, 20, QImage::Format_RGB32);
  QImage copied = target;
  CopyPixels(copied, {2, 3}, source, {1, 1, 12, 12});
  EXPECT_EQ(copied, ByPainter(target, {2, 3}, source, {1, 1, 12, 12}));
  // Half-transparent pixels really blend: a plain copy would differ.
  EXPECT_NE(copied.pixel(3, 4) & 0xFFFFFF, source.pixel(2, 2) & 0xFFFFFF);
}

// Through a painter: a shifted painter on an image gets the rows copied, a scaled one is left to
// QPainter; both leave what drawImage leaves.
TEST(PixelCopyTest, DrawOpaqueThroughAPainterMatchesDrawImage) {
  const QImage source = Numbered(30, 20, QImage::Format_RGB32);
  // Premultiplied, as the backing store of a window on a 24-bit X screen is.
  const QImage target = Numbered(60, 50, QImage::Format_ARGB32_Premultiplied).mirrored(false, true);
  struct PainterCase {
    const char* what;
    QTransform transform;
  } const cases[] = {
      {"unshifted", QTransform()},
      {"shifted as a child widget is in its window", QTransform::fromTranslate(7, 19)},
      {"scaled", QTransform::fromScale(2, 2)},
      {"shifted by half a pixel", QTransform::fromTranslate(0.5, 3)},
  };
  for (const PainterCase& c : cases) {
    SCOPED_TRACE(c.what);
    QImage drawn = target, expected = target;
    {
      QPainter painter(&drawn);
      painter.setTransform(c.transform);
      DrawOpaque(painter, {4, 2}, source, {1, 2, 25, 15});
    }
    {
      QPainter painter(&expected);
      painter.setTransform(c.transform);
      painter.drawImage(QPoint(4, 2), source, QRect(1, 2, 25, 15));
    }
    EXPECT_EQ(drawn, expected);
  }
}

}  // namespace
}  // namespace zorvani
