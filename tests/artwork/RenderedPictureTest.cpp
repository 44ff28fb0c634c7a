// Which rendered picture answers a request for part of a built-in file at a size: exactly the
// one that stands for that part at that size, or none.

#include "RenderedPicture.h"

#include <gtest/gtest.h>

namespace zorvani {
namespace {

QImage Filled(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Plain pictures of known sizes and colours stand in for rendered ones.
RenderedArt Fixture(QSize iconsSize) {
  RenderedArt art;
  art.background = Filled({1920, 1440}, 0xff102030);
  art.symbolSheet = Filled({729, 729}, 0xff405060);
  art.unlitButtons[0] = Filled({177, 134}, 0xff200000);
  art.litButtons[0] = Filled({177, 134}, 0xffff0000);
  art.bonusIcons = Filled(iconsSize, 0xff000000);
  // The middle third of the icons marked, to see which part came back.
  const int third = iconsSize.height() / 3;
  for (int y = third; y < 2 * third; ++y)
    for (int x = 0; x < iconsSize.width(); ++x) art.bonusIcons.setPixel(x, y, 0xff00ff00);
  return art;
}

TEST(RenderedPicture, AnswersOnlyExactlyWhatWasRendered) {
  const RenderedArt art = Fixture({38, 114});
  struct Case {
    const char* what;
    const char* name;
    QSize fileSize;
    QRect from;
    QSize size;
    std::optional<QRgb> colour;  // of the answer; none for no answer
  };
  const Case cases[] = {
      {"whole background",
       "background.jpg",
       {800, 600},
       {0, 0, 800, 600},
       {1920, 1440},
       0xff102030},
      {"background at another size",
       "background.jpg",
       {800, 600},
       {0, 0, 800, 600},
       {1919, 1439},
       std::nullopt},
      {"part of the background",
       "background.jpg",
       {800, 600},
       {0, 0, 400, 600},
       {960, 1440},
       0xff102030},
      {"symbol sheet", "symbols.jpg", {304, 304}, {0, 0, 304, 304}, {729, 729}, 0xff405060},
      {"unlit BET MAX", "bet5but.jpg", {74, 112}, {0, 0, 74, 56}, {177, 134}, 0xff200000},
      {"lit BET MAX", "bet5but.jpg", {74, 112}, {0, 56, 74, 56}, {177, 134}, 0xffff0000},
      {"a button not rendered", "spinbut.jpg", {74, 112}, {0, 0, 74, 56}, {177, 134}, std::nullopt},
      {"the middle icon", "bonusimg.bmp", {16, 48}, {0, 16, 16, 16}, {38, 38}, 0xff00ff00},
      {"an icon at another size",
       "bonusimg.bmp",
       {16, 48},
       {0, 16, 16, 16},
       {40, 40},
       std::nullopt},
      {"a part outside the file",
       "background.jpg",
       {800, 600},
       {700, 500, 200, 200},
       {480, 480},
       std::nullopt},
      {"a file that is not built in",
       "tester.jpg",
       {800, 600},
       {0, 0, 800, 600},
       {1920, 1440},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<QImage> answer =
        RenderedPicture(art, QString::fromLatin1(c.name), c.fileSize, c.from, c.size);
    ASSERT_EQ(answer.has_value(), c.colour.has_value());
    if (!answer) continue;
    EXPECT_EQ(answer->size(), c.size);
    EXPECT_EQ(answer->pixel(answer->width() / 2, answer->height() / 2), *c.colour);
  }
}

TEST(RenderedPicture, APartThatFallsBetweenPixelsIsNotAnswered) {
  // 61 rows for 48 design rows: the middle icon would start at row 20.33.
  EXPECT_FALSE(RenderedPicture(Fixture({20, 61}), QStringLiteral("bonusimg.bmp"), {16, 48},
                               {0, 16, 16, 16}, {20, 20})
                   .has_value());
  // 81 rows for 48: rows 27 to 53, whole pixels.
  const auto icon = RenderedPicture(Fixture({27, 81}), QStringLiteral("bonusimg.bmp"), {16, 48},
                                    {0, 16, 16, 16}, {27, 27});
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->pixel(0, 0), 0xff00ff00);
  EXPECT_EQ(icon->pixel(26, 26), 0xff00ff00);
}

}  // namespace
}  // namespace zorvani
