// The help window and the manual: every topic lands on its anchor, a missing manual is reported
// inside the window, help asked for from a modal window can be used, and the manual's pays are
// the engine's.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <set>
#include <utility>

#include "HelpViewer.h"
#include "Paytable.h"

namespace zorvani {
namespace {

const QString kManual = QStringLiteral(ZORVANI_MANUAL_SOURCE);

// The block that carries the anchor `name`, or an invalid block.
QTextBlock AnchorBlock(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return block;
    }
  }
  return {};
}

void Settle() {
  for (int k = 0; k < 5; ++k) QApplication::processEvents();
}

TEST(HelpViewerTest, EachTopicOpensAtItsHeading) {
  const std::pair<int, const char*> topics[] = {
      {41003, "Credits, bets and borrowing"},
      {41005, "The Borrow window"},
      {41008, "Saved games and the game slot window"},
      {41009, "About Kestrelworks"},
      {41010, "The payoff chart"},
      {0, "Zorvani Slots"},
  };
  HelpViewer viewer;
  viewer.resize(640, 420);
  for (const auto& [topic, heading] : topics) {
    viewer.ShowHelp(kManual, topic);
    Settle();
    ASSERT_TRUE(viewer.ShowsManual());
    QTextBrowser* browser = viewer.Browser();
    const QTextBlock block = AnchorBlock(*browser->document(), HelpViewer::TopicAnchor(topic));
    ASSERT_TRUE(block.isValid()) << "no anchor for " << topic;
    EXPECT_EQ(block.text(), QString::fromUtf8(heading));
    const int top =
        static_cast<int>(browser->document()->documentLayout()->blockBoundingRect(block).top());
    const QScrollBar* scroll = browser->verticalScrollBar();
    if (top < scroll->maximum()) {
      EXPECT_NEAR(scroll->value(), top, 2) << topic;
    } else {
      // On the last screen of the page the heading only has to be in view.
      EXPECT_LE(scroll->value(), top) << topic;
      EXPECT_LT(top - scroll->value(), browser->viewport()->height()) << topic;
    }
    // The heading is the first thing in view (or, near the end, at least in view).
    const QTextBlock first = browser->cursorForPosition(QPoint(10, 10)).block();
    if (top <= scroll->maximum()) {
      EXPECT_EQ(first.text(), block.text()) << topic;
    }
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Zorvani Slots Manual"));
  }
  EXPECT_TRUE(viewer.isVisible());
}

TEST(HelpViewerTest, SameTopicAgainReturnsToItsHeading) {
  HelpViewer viewer;
  viewer.resize(640, 420);
  viewer.ShowHelp(kManual, 41005);
  Settle();
  const int at = viewer.Browser()->verticalScrollBar()->value();
  ASSERT_GT(at, 0);
  viewer.Browser()->verticalScrollBar()->setValue(0);
  viewer.ShowHelp(kManual, 41005);
  Settle();
  EXPECT_EQ(viewer.Browser()->verticalScrollBar()->value(), at);
}

TEST(HelpViewerTest, MissingManualIsReportedInTheWindow) {
  QTemporaryDir folder;
  const QString path = folder.path() + QStringLiteral("/zorvani.html");
  HelpViewer viewer;
  const auto expectReport = [&] {
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(viewer.ShowsManual());
    const QString page = viewer.Browser()->toPlainText();
    EXPECT_TRUE(page.contains(QStringLiteral("The manual file was not found.")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(path)) << page.toStdString();
  };
  const auto expectManual = [&] {
    EXPECT_TRUE(viewer.ShowsManual());
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("About Kestrelworks")));
  };

  viewer.ShowHelp(path, 41003);
  Settle();
  expectReport();
  // Once the file is there the next request shows it; when it goes, the report comes back; and
  // when it returns, the manual replaces the report again.
  ASSERT_TRUE(QFile::copy(kManual, path));
  viewer.ShowHelp(path, 41010);
  Settle();
  expectManual();
  ASSERT_TRUE(QFile::remove(path));
  viewer.ShowHelp(path, 0);
  Settle();
  expectReport();
  ASSERT_TRUE(QFile::copy(kManual, path));
  viewer.ShowHelp(path, 41010);
  Settle();
  expectManual();
}

// Tracks whether the window system blocks a window's input.
class BlockWatch : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked = true;
    if (event->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
  bool blocked = false;
};

TEST(HelpViewerTest, HelpAskedForFromAModalWindowCanBeUsed) {
  QWidget main;
  main.show();
  HelpViewer viewer(&main);
  BlockWatch watch;
  viewer.installEventFilter(&watch);
  viewer.ShowHelp(kManual, 0);  // already open when the modal window comes

  QDialog modal(&main);
  bool blockedWhileOpen = true;
  QTimer::singleShot(0, &modal, [&] {
    viewer.ShowHelp(kManual, 41005);
    Settle();
    blockedWhileOpen = watch.blocked;
    modal.accept();
  });
  modal.exec();
  EXPECT_FALSE(blockedWhileOpen);
  EXPECT_TRUE(viewer.isVisible());
}

// The rows of the manual's tables marked `kind`: (first cell, number in the last cell).
std::multiset<std::pair<QString, int>> ManualRows(const QString& html, const QString& kind) {
  std::multiset<std::pair<QString, int>> rows;
  const QRegularExpression row(QStringLiteral("<tr class=\"%1\"><td>([^<]*)</td><td class=\"x\">"
                                              "(\\d+)</td></tr>")
                                   .arg(kind));
  for (auto it = row.globalMatch(html); it.hasNext();) {
    const auto match = it.next();
    rows.insert({match.captured(1), match.captured(2).toInt()});
  }
  return rows;
}

TEST(HelpViewerTest, ManualPaysWhatTheEnginePays) {
  QFile file(kManual);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());

  // Line pays: every row of the paytable, with its label, in one of the manual's tables.
  std::set<std::pair<QString, int>> engine;
  for (const PaytableRow& row : kPaytable) {
    engine.insert({QString::fromUtf8(row.label.data(), static_cast<qsizetype>(row.label.size())),
                   row.multiplier});
  }
  const auto manualLines = ManualRows(html, QStringLiteral("pay"));
  const std::set<std::pair<QString, int>> manual(manualLines.begin(), manualLines.end());
  EXPECT_EQ(manual, engine);

  std::multiset<std::pair<QString, int>> sevens;
  for (size_t n = 0; n < kSevensScreenMultiplier.size(); ++n) {
    if (kSevensScreenMultiplier[n] > 0) {
      sevens.insert({QString::number(n), kSevensScreenMultiplier[n]});
    }
  }
  EXPECT_EQ(ManualRows(html, QStringLiteral("screen")), sevens);
  const auto fruit = ManualRows(html, QStringLiteral("fruit"));
  ASSERT_EQ(fruit.size(), 1u);
  EXPECT_EQ(fruit.begin()->second, kAllFruitMultiplier);
}

}  // namespace
}  // namespace zorvani
