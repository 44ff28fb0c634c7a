// Name boxes hold 30 characters, counted as characters: not UTF-16 units, not bytes.
#include "CharacterLimit.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

#include "GameSlotsDialog.h"

namespace zorvani {
namespace {

// A count of zero or less gives an empty string.
QString Times(const QString& text, int n) {
  QString out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// Each of these strings is one character: the first has a QString size of two, and the second is
// two bytes in UTF-8, so neither size counts as the limit.
const QString kSlotMachine = QString::fromUtf8("\xF0\x9F\x8E\xB0");  // two UTF-16 units
const QString kYa = QString::fromUtf8("\xD0\xAF");                   // two UTF-8 bytes

// Worked numbers: "ab" plus 40 pasted leaves room for only 28. In the middle paste, 3 existing
// characters plus 31 inserted leave room for 27, and "bc" after the cursor survives.
TEST(CharacterLimitTest, TypingAndPastingStopAt30Characters) {
  const struct {
    const char* label;
    QString before;
    int cursor;
    QString inserted;
    QString after;
  } cases[] = {
      {"thirty emoji fit", QString(), 0, Times(kSlotMachine, 30), Times(kSlotMachine, 30)},
      {"the 31st does not", Times(kSlotMachine, 30), 60, kSlotMachine, Times(kSlotMachine, 30)},
      {"a paste is cut to fit", QStringLiteral("ab"), 2, Times(kYa, 40),
       QStringLiteral("ab") + Times(kYa, 28)},
      {"typed in the middle of a full box: nothing changes", Times(QStringLiteral("x"), 30), 5,
       QStringLiteral("y"), Times(QStringLiteral("x"), 30)},
      {"a paste in the middle keeps the end of the text", QStringLiteral("abc"), 1,
       Times(kSlotMachine, 29) + kSlotMachine + kSlotMachine,
       QStringLiteral("a") + Times(kSlotMachine, 27) + QStringLiteral("bc")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    QLineEdit edit;
    edit.setText(c.before);
    // The limit is set after setText and before the insert, so these cases exercise only the
    // insert path.
    LimitToCharacters(edit, 30);
    edit.setCursorPosition(c.cursor);
    edit.insert(c.inserted);
    EXPECT_EQ(edit.text(), c.after);
    EXPECT_LE(CountCharacters(edit.text()), 30);
  }
}

// Cutting keeps the first characters whole: "x" plus 31 of them is 32 characters, which becomes
// "x" plus 29.
TEST(CharacterLimitTest, TextAlreadyTooLongIsCutAndNoPairIsSplit) {
  EXPECT_EQ(CountCharacters(Times(kSlotMachine, 3)), 3);
  EXPECT_EQ(CutToCharacters(Times(kSlotMachine, 3), 2), Times(kSlotMachine, 2));
  QLineEdit edit;
  edit.setText(QStringLiteral("x") + Times(kSlotMachine, 31));
  LimitToCharacters(edit, 30);
  EXPECT_EQ(edit.text(), QStringLiteral("x") + Times(kSlotMachine, 29));
}

TEST(CharacterLimitTest, TheNameInputBoxHoldsThirtyCharacters) {
  // A starting name of 35 characters is already cut to 30 when the box opens.
  const auto box = NewNameInputBox(nullptr, Times(kYa, 35));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Name for this saved game?"));
  EXPECT_EQ(box->labelText(), QString());
  EXPECT_EQ(box->textValue(), Times(kYa, 30));
  auto* edit = box->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  edit->setText(Times(kYa, 29));
  edit->end(false);
  // With 29 characters present, only the first typed key fits.
  QTest::keyClicks(edit, QStringLiteral("ab"));
  EXPECT_EQ(box->textValue(), Times(kYa, 29) + QStringLiteral("a"));
  edit->clear();
  // The inserted text is cut on its own, so 31 characters become 30 with no half pair left over.
  edit->insert(Times(kSlotMachine, 31));
  EXPECT_EQ(box->textValue(), Times(kSlotMachine, 30));
}

TEST(CharacterLimitTest, TheNameInputBoxIsZoomedLikeTheDialogItOpensOverAndShowsAWholeName) {
  const QString name = QStringLiteral("Saturday night with the family");  // 30 characters
  const auto plain = NewNameInputBox(nullptr, name);
  for (const double zoom : {0.5, 1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    const auto box = NewNameInputBox(nullptr, name, zoom);
    EXPECT_NEAR(box->font().pointSizeF(), plain->font().pointSizeF() * zoom, 0.01);
    box->show();
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // The text's room inside the edit field holds the whole name.
    EXPECT_GE(edit->width() - 8, QFontMetrics(edit->font()).horizontalAdvance(name));
    box->hide();
  }
}

}  // namespace
}  // namespace zorvani
