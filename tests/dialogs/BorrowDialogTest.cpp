// The borrow window: the chips in both modes, the refusals and their order, the overflow guard,
// the meters it paints, its layout and its ways to close.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <limits>
#include <string>
#include <vector>

#include "BorrowDialog.h"
#include "BorrowDialogPictures.h"
#include "CallLog.h"
#include "FakeMessages.h"
#include "SkinAssets.h"

namespace zorvani {
namespace {

// Overflow cases sit within one chip's amount of this bound, so one click either just fits or goes
// over by one.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// Expected log lines carry the "Message " prefix the log puts on each message, and are compared
// whole.
const std::string kCreditsFull = "Message You cannot borrow that much: the credits meter is full.";
const std::string kBorrowedFull =
    "Message You cannot borrow that much: the borrowed meter is full.";
const std::string kOwedTooLittle =
    "Message You cannot pay back more credits than you have borrowed!";

// "You do not have <amount> credits!" with the amount as the player's locale writes it.
std::string ShortOf(const char* whole, const char* cents) {
  // The decimal point comes from the system locale so the expectation matches on any machine;
  // callers pad `whole` to four characters, so " 100" gives " 100.00", the seven-character form
  // that AmountText produces.
  return "Message You do not have " + std::string(whole) +
         QLocale::system().decimalPoint().toStdString() + cents + " credits!";
}

// Members are built in declaration order, so the log, assets, digits and state exist before the
// dialog that is given them. The constructor body runs after the dialog is built, and clicks then
// change this same `state`, so the dialog works on the fixture's state and not a copy.
struct BorrowFixture {
  explicit BorrowFixture(int32_t credits = 1000, int32_t borrowed = 1000) {
    state.Credits = credits;
    state.Borrowed = borrowed;
  }

  // Tags count from zero and the object names from one: tag 0 is "chipButton1", worth 1000, and
  // tag 3 is "chipButton4", worth 1.
  QPushButton* Chip(int tag) {
    return dialog.findChild<QPushButton*>(QStringLiteral("chipButton%1").arg(tag + 1));
  }
  template <typename Widget>
  Widget* Find(const char* name) {
    return dialog.findChild<Widget*>(QLatin1String(name));
  }
  void PayBackMode() { Find<QRadioButton>("payBackRadio")->click(); }
  // RGB32 gives an alpha of 255, so pixels compare equal to qRgb values and to glyph strips
  // converted the same way.
  QImage Screen() { return dialog.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  fakes::CallLog log;
  fakes::FakeMessages messages{log};
  SkinAssets assets;
  DigitDisplay digits{assets.DigitsSmall, assets.GreenSmall};
  GameState state;
  std::vector<int> topics;
  // Each help topic the dialog asks for is recorded here instead of opening the manual.
  BorrowDialog dialog{state, messages, digits, [this](int topic) { topics.push_back(topic); }};
};

// Paying back twice tests both sides of the start: for tag 1, 5000 becomes 5100, then 5000, then
// 4900 in both meters. No message is logged at any step.
TEST(BorrowDialogTest, EachChipBorrowsAndPaysBackItsAmount) {
  const int32_t amounts[] = {1000, 100, 10, 1};
  for (int tag = 0; tag < 4; ++tag) {
    BorrowFixture f(5000, 5000);
    f.Chip(tag)->click();
    EXPECT_EQ(f.state.Credits, 5000 + amounts[tag]) << "tag " << tag;
    EXPECT_EQ(f.state.Borrowed, 5000 + amounts[tag]) << "tag " << tag;
    f.PayBackMode();
    f.Chip(tag)->click();
    f.Chip(tag)->click();
    EXPECT_EQ(f.state.Credits, 5000 - amounts[tag]) << "tag " << tag;
    EXPECT_EQ(f.state.Borrowed, 5000 - amounts[tag]) << "tag " << tag;
    EXPECT_TRUE(f.log.Lines().empty()) << "tag " << tag;
  }
}

// Each accepted click reports its own signed change, positive to borrow and negative to pay back,
// and a refused click reports nothing. Credits go 1000 to 1300 to 300, so the second 1000 cannot
// be paid.
TEST(BorrowDialogTest, EveryBorrowingAndPaybackIsToldOnItsOwn) {
  BorrowFixture f(1000, 1000);
  std::vector<int64_t> changes;
  f.dialog.SetBorrowingListener([&](int64_t change) { changes.push_back(change); });
  for (int i = 0; i < 3; ++i) f.Chip(1)->click();  // borrows 300
  f.PayBackMode();
  f.Chip(0)->click();  // pays back 1000
  f.Chip(0)->click();  // refused: 300 owed
  EXPECT_EQ(changes, (std::vector<int64_t>{100, 100, 100, -1000}));
}

// Every case fails at least one check, so exactly one message is logged and neither meter moves.
TEST(BorrowDialogTest, PayBackRefusalsChangeNothing) {
  struct Case {
    int32_t credits, borrowed;
    int tag;
    std::string message;
  };
  // The rows are: 999 credits against a 1000 payback; nothing owed; owing 99 but paying 100; then
  // three rows where both checks fail and the shortage of credits is reported.
  const Case cases[] = {
      {999, 1000, 0, ShortOf("1000", "00")},
      {5, 0, 3, kOwedTooLittle},
      {100, 99, 1, kOwedTooLittle},
      // Both tests fail: the credits are checked first.
      {0, 0, 3, ShortOf("   1", "00")},
      {50, 20, 1, ShortOf(" 100", "00")},
      {9, 5, 2, ShortOf("  10", "00")},
  };
  for (const Case& c : cases) {
    BorrowFixture f(c.credits, c.borrowed);
    f.PayBackMode();
    f.Chip(c.tag)->click();
    EXPECT_EQ(f.log.Lines(), std::vector<std::string>{c.message}) << c.credits << "/" << c.borrowed;
    EXPECT_EQ(f.state.Credits, c.credits);
    EXPECT_EQ(f.state.Borrowed, c.borrowed);
  }
}

// The amount is right-aligned in seven characters and uses the locale's decimal separator without
// a group separator, so German 1000 is "1000,00".
TEST(BorrowDialogTest, AmountIsWrittenAsSevenCharactersWithTwoDecimals) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale c = QLocale::c();
  EXPECT_EQ(BorrowDialog::AmountText(1000, c), QStringLiteral("1000.00"));
  EXPECT_EQ(BorrowDialog::AmountText(1, c), QStringLiteral("   1.00"));
  EXPECT_EQ(BorrowDialog::AmountText(100, german), QStringLiteral(" 100,00"));
  EXPECT_EQ(BorrowDialog::AmountText(1000, german), QStringLiteral("1000,00"));
}

// Paying 1000 and then 100 on a debt of 1100 leaves 1500 - 1100 = 400 credits. A further 1 is
// refused for the debt even though 400 credits would cover it.
TEST(BorrowDialogTest, PayingBackExactlyWhatIsOwedClearsTheDebt) {
  BorrowFixture f(1500, 1100);
  f.PayBackMode();
  f.Chip(0)->click();
  f.Chip(1)->click();
  EXPECT_EQ(f.state.Borrowed, 0);
  EXPECT_EQ(f.state.Credits, 400);
  EXPECT_TRUE(f.log.Lines().empty());
  f.Chip(3)->click();
  EXPECT_EQ(f.log.Lines(), std::vector<std::string>{kOwedTooLittle});
  EXPECT_EQ(f.state.Credits, 400);
}

// Credits are checked before borrowed: kMax - 999 plus 1000 exceeds the int32 maximum by one,
// while kMax - 1000 lands on it exactly. The kMax/kMax row fails both checks and reports the
// credits meter.
TEST(BorrowDialogTest, BorrowThatWouldOverflowIsRefused) {
  struct Case {
    int32_t credits, borrowed;
    int tag;
    std::string message;  // empty: the loan is made
  };
  const Case cases[] = {
      {kMax - 999, 0, 0, kCreditsFull}, {kMax - 1000, 0, 0, ""}, {kMax, 0, 3, kCreditsFull},
      {0, kMax - 9, 2, kBorrowedFull},  {0, kMax - 10, 2, ""},   {kMax, kMax, 3, kCreditsFull},
  };
  for (const Case& c : cases) {
    BorrowFixture f(c.credits, c.borrowed);
    // The loan amount comes from the dialog's own table, indexed by tag, rather than from a second
    // copy in the test.
    const int32_t amount = BorrowDialog::kBorrowAmounts[static_cast<size_t>(c.tag)];
    f.Chip(c.tag)->click();
    if (c.message.empty()) {
      EXPECT_TRUE(f.log.Lines().empty());
      EXPECT_EQ(f.state.Credits, c.credits + amount);
      EXPECT_EQ(f.state.Borrowed, c.borrowed + amount);
    } else {
      EXPECT_EQ(f.log.Lines(), std::vector<std::string>{c.message})
          << c.credits << "/" << c.borrowed;
      EXPECT_EQ(f.state.Credits, c.credits);
      EXPECT_EQ(f.state.Borrowed, c.borrowed);
    }
  }
}

// The glyphs of `value` in `strip`, one after another, compared with the window's pixels.
void ExpectDigits(const QImage& screen, const QImage& strip, int value, int left, int top) {
  // Glyph strips are 16 pixels wide and 21 tall per digit, with digit d at x = 16 * d. Each
  // character of the number is compared with its cell on screen, one step of 16 to the right at a
  // time.
  const QString text = QString::number(value);
  const QImage glyphs = strip.convertToFormat(QImage::Format_RGB32);
  for (int i = 0; i < text.size(); ++i) {
    const int d = text[i].digitValue();
    EXPECT_EQ(screen.copy(left + 16 * i, top, 16, 21), glyphs.copy(16 * d, 0, 16, 21))
        << "digit " << i << " of " << value << " at x " << left + 16 * i;
  }
}

// Three clicks of 100 take credits from 934 to 1234 and borrowed from 0 to 300, so the first
// painted meters show values of four and three digits.
TEST(BorrowDialogTest, MetersShowTheNewAmountsAfterEachClick) {
  BorrowFixture f(934, 0);
  f.dialog.show();
  for (int k = 0; k < 3; ++k) f.Chip(1)->click();
  ASSERT_EQ(f.state.Credits, 1234);
  ASSERT_EQ(f.state.Borrowed, 300);
  const QImage screen = f.Screen();
  // Credits: red, ending 30 pixels from the right edge; one black glyph width cleared before it.
  ExpectDigits(screen, f.assets.DigitsSmall, 1234, 582 - 30 - 4 * 16, 40);
  EXPECT_EQ(screen.pixel(582 - 30 - 5 * 16 + 8, 50), qRgb(0, 0, 0));
  // Borrowed: green, from x 20; the glyph width after it cleared.
  ExpectDigits(screen, f.assets.GreenSmall, 300, 20, 40);
  // The probe at 20 + 48 + 8 = 76 lies in the middle of the cell after the three borrowed digits.
  EXPECT_EQ(screen.pixel(20 + 3 * 16 + 8, 50), qRgb(0, 0, 0));
  // Outside the meters the window keeps its button face.
  EXPECT_EQ(screen.pixel(300, 50), f.dialog.palette().color(QPalette::Button).rgb());
}

TEST(BorrowDialogTest, LayoutFollowsTheDesign) {
  BorrowFixture f;
  EXPECT_EQ(f.dialog.size(), QSize(582, 300));
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(f.dialog.minimumSize(), f.dialog.maximumSize()) << "fixed border";
  EXPECT_TRUE(f.dialog.isModal());
  const Qt::WindowFlags flags = f.dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowContextHelpButtonHint));

  for (int tag = 0; tag < 4; ++tag) {
    QPushButton* chip = f.Chip(tag);
    ASSERT_NE(chip, nullptr);
    // The chips sit in one row 112 pixels apart, at x 89, 201, 313 and 425, each 80 wide.
    EXPECT_EQ(chip->geometry(), QRect(89 + 112 * tag, 104, 80, 57)) << tag;
    EXPECT_EQ(chip->iconSize(), QSize(66, 42));
    EXPECT_FALSE(chip->icon().isNull());
  }
  const std::tuple<const char*, QRect, QString> buttons[] = {
      {"okButton", QRect(442, 246, 127, 46), QStringLiteral("&OK")},
      {"helpButton", QRect(10, 246, 127, 46), QStringLiteral("&Help")},
  };
  // Each button's name, place and caption come from one row, so a failure names the button.
  for (const auto& [name, place, caption] : buttons) {
    auto* button = f.Find<QPushButton>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->geometry(), place) << name;
    EXPECT_EQ(button->text(), caption);
  }
  EXPECT_TRUE(f.Find<QPushButton>("okButton")->isDefault());
  EXPECT_FALSE(f.Find<QPushButton>("okButton")->icon().isNull()) << "check mark";

  auto* borrow = f.Find<QRadioButton>("borrowRadio");
  auto* payBack = f.Find<QRadioButton>("payBackRadio");
  EXPECT_EQ(borrow->geometry(), QRect(147, 192, 190, 33));
  EXPECT_EQ(payBack->geometry(), QRect(355, 192, 190, 33));
  EXPECT_EQ(borrow->text(), QStringLiteral("&Borrow Credits"));
  EXPECT_EQ(payBack->text(), QStringLiteral("&Pay Back Credits"));
  // The window opens in borrow mode, which is why the fixture's PayBackMode has to click the radio
  // first.
  EXPECT_TRUE(borrow->isChecked()) << "opens in borrow mode";
  EXPECT_FALSE(payBack->isChecked());

  auto* mode = f.Find<QLabel>("modeLabel");
  EXPECT_EQ(mode->text(), QStringLiteral("Mode:"));
  EXPECT_EQ(mode->pos(), QPoint(56, 192));
  // Only the mode label is red and 14 points; the rest of the window uses 10 points.
  EXPECT_EQ(mode->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(mode->font().pointSize(), 14);
  EXPECT_EQ(f.dialog.font().pointSize(), 10);
}

// The chips are pictures: a screen reader hears their amounts, the painted meters as the
// description, which follows every chip pressed; the keys 1 to 4 press them from the left.
TEST(BorrowDialogTest, ChipsAndMetersAreToldToScreenReaders) {
  // One 100 chip takes both meters from 1000 to 1100. The description then matches the dialog's on
  // every chip, here the 1 chip, which was not the one pressed.
  BorrowFixture f(1000, 1000);
  const char* names[] = {"$1,000", "$100", "$10", "$1"};
  for (int tag = 0; tag < 4; ++tag) {
    EXPECT_EQ(f.Chip(tag)->accessibleName(), QString::fromLatin1(names[tag]));
    // Qt::Key_1 + tag gives keys 1 to 4 for tags 0 to 3, the same left-to-right order as the chip
    // positions.
    EXPECT_EQ(f.Chip(tag)->shortcut(), QKeySequence(Qt::Key_1 + tag));
  }
  f.Chip(1)->click();
  EXPECT_EQ(f.dialog.accessibleDescription(), QStringLiteral("Borrowed: 1100. Credits: 1100."));
  EXPECT_EQ(f.Chip(3)->accessibleDescription(), f.dialog.accessibleDescription());
}

TEST(BorrowDialogTest, ChipsAreColouredByAmountOnTeal) {
  // A point of the lacquer on the left of each chip's face: blue, red, green, black.
  const auto dominant = [](QRgb p) {
    // A pixel with every channel below 90 counts as black. Otherwise blue must strictly beat both
    // other channels, then red must; anything else, including ties, counts as green.
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (std::max({r, g, b}) < 90) return 'k';
    return b > r && b > g ? 'b' : (r > g && r > b ? 'r' : 'g');
  };
  const char expected[] = {'b', 'r', 'g', 'k'};
  for (int tag = 0; tag < 4; ++tag) {
    // ChipPicture keeps the teal ground in its corners, while ChipOnTransparent makes the corners
    // clear and keeps the face at (33, 18) opaque.
    const QImage picture = ChipPicture(tag);
    const QImage shown = ChipOnTransparent(tag);
    ASSERT_EQ(picture.size(), QSize(66, 42));
    ASSERT_EQ(shown.size(), QSize(66, 42));
    for (const QPoint corner : {QPoint(0, 0), QPoint(65, 0), QPoint(0, 41), QPoint(65, 41)}) {
      EXPECT_EQ(picture.pixel(corner), kChipTeal) << tag;
      EXPECT_EQ(qAlpha(shown.pixel(corner)), 0) << tag;
    }
    EXPECT_EQ(qAlpha(shown.pixel(33, 18)), 255) << tag;
    EXPECT_EQ(dominant(picture.pixel(7, 18)), expected[tag]) << "tag " << tag;
  }
  // Adjacent chips are compared to catch a table that reuses one picture for two amounts.
  EXPECT_NE(ChipPicture(1), ChipPicture(2)) << "each amount has its own chip";
}

TEST(BorrowDialogTest, HelpButtonExplainsTheWindow) {
  BorrowFixture f;
  f.Find<QPushButton>("helpButton")->click();
  EXPECT_EQ(f.log.Lines(),
            std::vector<std::string>{
                "Message Use this screen to borrow credits or pay back credits that you borrowed "
                "previously.  Click on the button representing the amount to borrow (or pay "
                "back).\r\n\r\nTo switch between \"borrow\" and \"pay back\" select the mode."});
  // Besides the message, no help topic is requested.
  EXPECT_TRUE(f.topics.empty()) << "the Help button shows its message, not the manual";
}

TEST(BorrowDialogTest, F1AsksForTheTopicOfTheFocusedControl) {
  BorrowFixture f;
  f.dialog.show();
  for (const char* name : {"chipButton3", "payBackRadio", "okButton", "helpButton"}) {
    QWidget* control = f.dialog.findChild<QWidget*>(QLatin1String(name));
    control->setFocus();
    // Clearing before each press means each control's F1 is counted on its own, with exactly one
    // topic expected.
    f.topics.clear();
    QTest::keyClick(control, Qt::Key_F1);
    EXPECT_EQ(f.topics, std::vector<int>{41005}) << name;
  }
  // The label takes no focus, so its topic is read directly rather than by pressing F1 on it.
  EXPECT_EQ(HelpTopicOf(f.Find<QLabel>("modeLabel")), 41003) << "from the window around it";
  EXPECT_EQ(HelpTopicOf(&f.dialog), 41003);
  EXPECT_TRUE(f.dialog.isVisible()) << "F1 does not close the window";
}

// Each way of closing runs on a fresh fixture after one 1000 loan: credits 2000 + 1000 = 3000 and
// borrowed 1000 + 1000 = 2000 must remain, since closing undoes nothing.
TEST(BorrowDialogTest, OkCloseBoxAndEscapeJustClose) {
  enum class Way { Ok, CloseBox, Escape };
  for (const Way way : {Way::Ok, Way::CloseBox, Way::Escape}) {
    BorrowFixture f(2000, 1000);
    f.dialog.show();
    f.Chip(0)->click();
    switch (way) {
      case Way::Ok:
        f.Find<QPushButton>("okButton")->click();
        break;
      case Way::CloseBox:
        f.dialog.close();
        break;
      case Way::Escape:
        QTest::keyClick(&f.dialog, Qt::Key_Escape);
        break;
    }
    EXPECT_FALSE(f.dialog.isVisible()) << static_cast<int>(way);
    EXPECT_EQ(f.state.Credits, 3000) << "the loan stands";
    EXPECT_EQ(f.state.Borrowed, 2000);
    EXPECT_TRUE(f.log.Lines().empty());
  }
}

}  // namespace
}  // namespace zorvani
