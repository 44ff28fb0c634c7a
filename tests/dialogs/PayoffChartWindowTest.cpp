// The payoff chart window: the built-in chart, a replacement "Paychart.jpg" that sizes the
// window, and a replacement that cannot be decoded.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "CallLog.h"
#include "FakeMessages.h"
#include "PayoffChartWindow.h"

namespace zorvani {
namespace {

// Gives each test its own temporary program folder, a call log that the fake messages write into,
// and a help hook that records topics, so the assertions can inspect what the window reported and
// asked for.
struct ChartFixture {
  // The trailing slash lets a file name be appended directly, and the one-entry folder list below
  // uses the same form.
  QString Dir() const { return folder.path() + QLatin1Char('/'); }
  std::vector<std::string> Folders() const { return {Dir().toStdString()}; }
  // On failure, ASSERT_TRUE leaves only this helper, not the test, which then runs on without the
  // file.
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(Dir() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Encodes a solid colour in memory at quality 95; the tests compare colours within a tolerance
  // because JPEG is lossy.
  QByteArray Jpeg(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 95));
    return bytes;
  }

  QTemporaryDir folder;
  fakes::CallLog log;
  fakes::FakeMessages messages{log};
  std::vector<int> topics;
  // Records each requested topic instead of opening help, so the F1 check can compare the whole
  // list.
  HelpRequest help = [this](int topic) { topics.push_back(topic); };
};

// What the window shows, as an image.
QImage Shown(PayoffChartWindow& chart) {
  // The grab renders the widget as it would be shown, and converting to RGB32 makes pixel
  // comparisons independent of the pixmap's native format.
  return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PayoffChartWindowTest, BuiltInChartFillsTheWindow) {
  ChartFixture f;
  PayoffChartWindow chart(f.Folders(), f.messages, f.help);
  // The client area is exactly the picture, with no extra border, so all three sizes must agree at
  // 496 x 500.
  EXPECT_EQ(PayoffChartWindow::BuiltInChart().size(), QSize(496, 500));
  EXPECT_EQ(chart.Picture().size(), QSize(496, 500));
  EXPECT_EQ(chart.size(), QSize(496, 500));
  // Equal minimum and maximum sizes leave the user no way to resize the window.
  EXPECT_EQ(chart.minimumSize(), chart.maximumSize()) << "fixed border";
  EXPECT_EQ(chart.windowTitle(), QStringLiteral("Payoff Chart"));
  const Qt::WindowFlags flags = chart.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowContextHelpButtonHint));
  // With no replacement file present, the window must report nothing.
  EXPECT_TRUE(f.log.Lines().empty());
  EXPECT_EQ(Shown(chart), chart.Picture().convertToFormat(QImage::Format_RGB32));

  // The window is shown before the key is sent.
  chart.show();
  QTest::keyClick(&chart, Qt::Key_F1);
  // One F1 press gives exactly one help request, with this topic.
  EXPECT_EQ(f.topics, std::vector<int>{41010});
}

TEST(PayoffChartWindowTest, ReturnLineUnderTheChart) {
  ChartFixture f;
  PayoffChartWindow chart(f.Folders(), f.messages, f.help);
  // Until ShowReturn is called, there is no return line.
  EXPECT_TRUE(chart.ReturnText().isEmpty());
  // The ratio 1.2610940 is shown as 126.10940 %, which is rounded to two decimals as 126.11.
  chart.ShowReturn(64, 1.2610940);
  EXPECT_EQ(chart.ReturnText(),
            QStringLiteral("Long-run return at 64 coins bet: 126.11 % of the coins paid"));
  // The chart keeps its place and size; the window grows by the line below it.
  EXPECT_EQ(chart.width(), 496);
  // Only "greater" is checked, because the height of the line depends on the font.
  EXPECT_GT(chart.height(), 500);
  EXPECT_EQ(chart.minimumSize(), chart.maximumSize());
  const QImage shown = Shown(chart);
  // The top 496 x 500 of the grab is still the picture, so the line is drawn below it and not over
  // it.
  EXPECT_EQ(shown.copy(0, 0, 496, 500), chart.Picture().convertToFormat(QImage::Format_RGB32));
}

TEST(PayoffChartWindowTest, ReplacementSizesTheClientAreaToItself) {
  ChartFixture f;
  // The name is matched without regard to case.
  f.Write(QStringLiteral("PAYCHART.JPG"), f.Jpeg(640, 480, QColor(20, 90, 200)));
  PayoffChartWindow chart(f.Folders(), f.messages, f.help);
  EXPECT_TRUE(f.log.Lines().empty());
  EXPECT_EQ(chart.Picture().size(), QSize(640, 480));
  EXPECT_EQ(chart.size(), QSize(640, 480));
  const QImage shown = Shown(chart);
  ASSERT_EQ(shown.size(), QSize(640, 480));
  // Points one pixel in from the corners, plus the centre; a tolerance of 4 per channel allows for
  // JPEG rounding of a solid colour.
  for (const QPoint p : {QPoint(1, 1), QPoint(320, 240), QPoint(638, 478)}) {
    const QColor c = shown.pixelColor(p);
    EXPECT_NEAR(c.red(), 20, 4);
    EXPECT_NEAR(c.green(), 90, 4);
    EXPECT_NEAR(c.blue(), 200, 4);
  }
}

TEST(PayoffChartWindowTest, UndecodableReplacementKeepsTheBuiltInChart) {
  ChartFixture f;
  // One valid file is encoded once, so that its first half can serve as the truncated case.
  const QByteArray whole = f.Jpeg(640, 480, Qt::green);
  const std::pair<const char*, QByteArray> files[] = {
      {"not a picture", QByteArrayLiteral("This is not a JPEG file at all.")},
      {"cut short", whole.left(whole.size() / 2)},
      {"empty", QByteArray()},
  };
  // A fresh fixture for each case gives it its own folder and log, so a message from one case
  // cannot count for another.
  for (const auto& [what, bytes] : files) {
    ChartFixture g;
    g.Write(QStringLiteral("Paychart.jpg"), bytes);
    PayoffChartWindow chart(g.Folders(), g.messages, g.help);
    // Each undecodable file yields exactly one message.
    ASSERT_EQ(g.log.Lines().size(), 1u) << what;
    const std::string prefix = "Message The picture Paychart.jpg could not be loaded: ";
    EXPECT_TRUE(g.log.Lines()[0].starts_with(prefix)) << g.log.Lines()[0];
    // The text must go on past the prefix, which shows the decoder's reason is appended.
    EXPECT_GT(g.log.Lines()[0].size(), prefix.size()) << "the decoder's reason follows";
    EXPECT_EQ(chart.Picture(), PayoffChartWindow::BuiltInChart()) << what;
    EXPECT_EQ(chart.size(), QSize(496, 500)) << what;
    EXPECT_TRUE(chart.updatesEnabled()) << "drawing resumes after the failure";
    // The fallback must also be drawn, not only stored.
    EXPECT_EQ(Shown(chart), PayoffChartWindow::BuiltInChart().convertToFormat(QImage::Format_RGB32))
        << what;
  }
}

}  // namespace
}  // namespace zorvani
