// The dialogs grow with the cabinet: the zoom chosen for a cabinet width and a screen, and for
// every cabinet width from the design's 800 to the 2880 of a 3840 x 2160 screen, each dialog's
// size, its children kept inside it and every text inside its widget.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "../storage/StorageFixture.h"
#include "BorrowDialog.h"
#include "BorrowDialogPictures.h"
#include "CallLog.h"
#include "FakeMessages.h"
#include "GameSlotsDialog.h"
#include "PlayedGame.h"
#include "SavedGames.h"
#include "SkinAssets.h"
#include "ZoomDialog.h"
#include "ZoomedLayoutCheck.h"

namespace zorvani {
namespace {

TEST(DialogZoomTest, ZoomFollowsTheCabinetWithinItsLimitsAndTheScreen) {
  const QSize borrow(582, 300), tall(605, 623);
  const QSize big(3840, 2120), hd(1920, 1040);
  const struct {
    double cabinetWidth;
    QSize design, available;
    double zoom;
  } cases[] = {
      {800, borrow, big, 1.0},
      {1024, borrow, big, 1.28},
      {1440, borrow, big, 1.8},
      {1920, borrow, big, 2.4},
      {2880, borrow, big, 3.0},               // 3.6 is more than a dialog ever grows
      {640, borrow, big, 1.0},                // never smaller than designed
      {1440, tall, hd, (1040.0 - 48) / 623},  // as high as the screen leaves room for
      {2880, tall, QSize(1366, 728), (728.0 - 48) / 623},
      {1920, borrow, QSize(700, 320), (320.0 - 48) / 300},  // a screen smaller than the design
      {800, tall, QSize(800, 570), (570.0 - 48) / 623},     // 800 x 600 with a panel
      {800, tall, QSize(640, 200), kSmallestDialogZoom},     // but never too small to read
      {1920, borrow, QSize(), 2.4},          // no screen known: the cabinet decides
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(DialogZoomFor(c.cabinetWidth, c.design, c.available), c.zoom, 1e-9)
        << c.cabinetWidth << " " << c.design.width() << "x" << c.design.height() << " on "
        << c.available.width() << "x" << c.available.height();
  }
}

TEST(DialogZoomTest, AResizableWindowOpensWithinTheScreen) {
  const struct {
    QSize wanted, available, opening;
  } cases[] = {
      {QSize(960, 600), QSize(1920, 1040), QSize(960, 600)},
      {QSize(960, 600), QSize(800, 570), QSize(784, 522)},  // the frame's room left
      {QSize(760, 620), QSize(1366, 728), QSize(760, 620)},
      {QSize(760, 620), QSize(1024, 738), QSize(760, 620)},
      {QSize(960, 600), QSize(), QSize(960, 600)},  // no screen known
  };
  for (const auto& c : cases) EXPECT_EQ(OpeningSizeWithin(c.wanted, c.available), c.opening);
}

TEST(DialogZoomTest, RectanglesZoomByTheirEdges) {
  // Two neighbours stay neighbours, and a child ending on the dialog's edge still ends there.
  for (double zoom : {1.0, 1.28, 1.8, 2.4, 3.0}) {
    const QRect left = Zoomed(QRect(10, 5, 127, 46), zoom);
    const QRect right = Zoomed(QRect(137, 5, 445, 46), zoom);
    EXPECT_EQ(left.right() + 1, right.left()) << zoom;
    EXPECT_EQ(right.right() + 1, Zoomed(582, zoom)) << zoom;
  }
  EXPECT_EQ(Zoomed(QRect(89, 104, 80, 57), 1.0), QRect(89, 104, 80, 57));
  QFont points(QStringLiteral("DejaVu Sans"), 10);
  EXPECT_DOUBLE_EQ(Zoomed(points, 1.8).pointSizeF(), 18.0);
  QFont pixels = points;
  pixels.setPixelSize(13);
  EXPECT_EQ(Zoomed(pixels, 2.4).pixelSize(), 31);
}

TEST(DialogZoomTest, CheckMarkIsDrawnInTheDisplaysDevicePixels) {
  // On a 200 % display the zoomed check mark has twice its pixels rather than being enlarged.
  for (const qreal density : {1.0, 1.5, 2.0}) {
    const QPixmap mark = CheckMarkIcon(43, density).pixmap(QSize(43, 43), density);
    EXPECT_EQ(mark.size(), QSize(qRound(43 * density), qRound(43 * density))) << density;
    EXPECT_DOUBLE_EQ(mark.devicePixelRatio(), density);
  }
}

// The cabinet widths, up to the 2880 of a 3840 x 2160 screen, with room for every dialog.
constexpr int kCabinetWidths[] = {800, 1024, 1440, 1920, 2880};
const QSize kLargeScreen(3840, 2120);

struct BorrowAt {
  explicit BorrowAt(double zoom)
      : digits(assets.DigitsSmall, assets.GreenSmall, zoom),
        dialog(state, messages, digits, {}, nullptr, zoom) {
    state.Credits = std::numeric_limits<int32_t>::max();
    state.Borrowed = std::numeric_limits<int32_t>::max();
  }
  fakes::CallLog log;
  fakes::FakeMessages messages{log};
  SkinAssets assets;
  GameState state;
  DigitDisplay digits;
  BorrowDialog dialog;
};

TEST(DialogZoomTest, BorrowWindowGrowsWithTheCabinet) {
  BorrowAt design(1.0);
  design.dialog.show();
  for (int cabinetWidth : kCabinetWidths) {
    const double zoom = DialogZoomFor(cabinetWidth, BorrowDialog::DesignSize(), kLargeScreen);
    BorrowAt zoomed(zoom);
    zoomed.dialog.show();
    const std::string where = "borrow at " + std::to_string(cabinetWidth);
    EXPECT_DOUBLE_EQ(zoomed.dialog.Zoom(), zoom) << where;
    testing::ExpectZoomedLayout(design.dialog, zoomed.dialog, zoom, where);
    // The meters, at their widest, stay apart and inside the window below the captions.
    const QRect credits = zoomed.digits.DigitsRect(
        zoomed.state.Credits, zoomed.dialog.width() - Zoomed(30, zoom), Zoomed(40, zoom), true);
    const QRect borrowed =
        zoomed.digits.DigitsRect(zoomed.state.Borrowed, Zoomed(20, zoom), Zoomed(40, zoom), false);
    EXPECT_FALSE(credits.intersects(borrowed)) << where;
    EXPECT_TRUE(zoomed.dialog.rect().contains(credits)) << where;
    // The meter's black, cleared a glyph wide beside the number, is where it belongs.
    const QImage shown = zoomed.dialog.grab().toImage();
    EXPECT_EQ(shown.pixelColor(credits.topLeft() + QPoint(2, 2)), QColor(Qt::black)) << where;
    EXPECT_EQ(shown.pixelColor(borrowed.bottomRight() - QPoint(2, 2)), QColor(Qt::black)) << where;
    zoomed.dialog.reject();
  }
}

class SlotsZoomTest : public testing::StorageFixture {
 protected:
  SlotsZoomTest() {
    // A long name, a large number and a full date in a slot, to fill its panel.
    GameState game = fakes::PlayedGame(0, 1234567);
    SaveGame(game, 3, std::string(kMaxGameNameLength, 'W'), file_, messages_, "12/31/99");
  }
  std::unique_ptr<GameSlotsDialog> Show(double zoom) {
    auto dialog =
        std::make_unique<GameSlotsDialog>(live_, file_, messages_, kSlotDialogSave,
                                          QStringLiteral("Zorvani Gold"), nullptr, nullptr, zoom);
    dialog->show();
    return dialog;
  }
  IniFile file_{"zorvani.ini"};
  fakes::CallLog log_;
  fakes::FakeMessages messages_{log_};
  GameState live_ = fakes::PlayedGame(0, 99999999);
};

TEST_F(SlotsZoomTest, GameSlotDialogGrowsWithTheCabinet) {
  const auto design = Show(1.0);
  ASSERT_TRUE(design->Parked());
  for (int cabinetWidth : kCabinetWidths) {
    const double zoom = DialogZoomFor(cabinetWidth, GameSlotsDialog::DesignSize(), kLargeScreen);
    const auto zoomed = Show(zoom);
    ASSERT_TRUE(zoomed->Parked());
    const std::string where = "game slots at " + std::to_string(cabinetWidth);
    EXPECT_EQ(zoomed->findChild<QLabel*>(QStringLiteral("credits4"))->text(),
              design->findChild<QLabel*>(QStringLiteral("credits4"))->text());
    testing::ExpectZoomedLayout(*design, *zoomed, zoom, where);
    zoomed->reject();
  }
  design->reject();
}

}  // namespace
}  // namespace zorvani
