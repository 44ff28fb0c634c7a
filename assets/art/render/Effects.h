#pragma once
// Blurs, which Qt's painter and SVG renderer do not have. All work on premultiplied ARGB images,
// channel by channel, so transparent surroundings blur in without darkening.

#include <QImage>

namespace art {

// A close approximation of a Gaussian blur with standard deviation `sigma` (three box passes
// each way); outside the picture counts as transparent.
QImage Blurred(const QImage& image, double sigma);

// The same blur made in the picture's own memory (converted to premultiplied ARGB first if it is
// not): no second picture of its size is needed.
void BlurInPlace(QImage& image, double sigma);

// A vertical motion blur: `passes` box filters `length` rows tall. The picture is treated as a
// loop, so its bottom rows blur into its top rows and it still tiles vertically.
void MotionBlurWrapped(QImage& image, int length, int passes);

}  // namespace art
