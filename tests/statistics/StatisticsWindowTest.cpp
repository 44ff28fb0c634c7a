// The statistics window shows the counters kept from real spins (played headless through the
// engine), draws long sessions thinned, and asks before it resets anything.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QGraphicsTextItem>
#include <QGraphicsScene>
#include <QChartView>
#include <QBarCategoryAxis>
#include <QFontMetricsF>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <optional>
#include <vector>

#include "ExactReturn.h"
#include "NullPorts.h"
#include "SlotMachine.h"
#include "StatisticsCharts.h"
#include "StatisticsWindow.h"

namespace zorvani {
namespace {

// A game played headless: spins settle at once, every run reported to the statistics.
struct PlayedSession {
  // The run listener and StartSession are set up before the loop, so every spin played below is
  // counted in the session that starts from the credits held at that moment.
  explicit PlayedSession(int spins, const PlayCounters& earlier = {}) : statistics(earlier) {
    ResetToNewGame(game);
    game.Spinning = false;
    game.LastBet = 8;
    machine.FinishSpinQuickly();
    machine.SetRunListener([this](const RunReport& run) { statistics.Record(run); });
    statistics.StartSession(game.Credits);
    for (int i = 0; i < spins; ++i) {
      // Credits are topped up by 1000 whenever they fall below the bet of 8, so a session of any
      // length plays every spin it is asked for. With 8 coins a spin, 300 spins make the 2400
      // coins bet checked below.
      if (game.Credits < 8) game.Credits += 1000;
      machine.PlaySpin();
    }
  }

  // The headless ports are declared before machine because members are built in declaration order
  // and machine is given references to them.
  headless::NullCabinet cabinet;
  headless::NullSounds sounds;
  headless::JumpingClock clock;
  headless::NullMessages messages;
  GameState game;
  SlotMachine machine{game, EnginePorts{cabinet, sounds, clock, messages}, Random(99)};
  PlayStatistics statistics;
};

// The number is formatted with the default locale, so the comparison holds whatever digit grouping
// that locale uses.
QString Number(int64_t value) {
  return QLocale().toString(static_cast<qlonglong>(value));
}

TEST(StatisticsWindowTest, ShowsTheCountersOfBothColumns) {
  // Working the figures out before the window is built lets GameExactFiguresIfReady return them,
  // so the label below can show a number.
  GameExactFigures();  // as the game works it out at start-up
  PlayCounters earlier;
  earlier.paidSpins = 1000;
  PlayedSession session(300, earlier);
  const PlayStatistics& statistics = session.statistics;

  StatisticsWindow window(StatisticsSources{session.statistics, [] { return 8; },
                                            [&] { return session.game.Credits; },
                                            GameExactFiguresIfReady});
  window.Refresh();
  const PlayCounters& s = statistics.Session();
  // Column 0 is the session and column 1 the total including earlier play: 300 session spins on
  // top of 1000 earlier ones give 1300.
  EXPECT_EQ(window.Figure("Paid spins", 0), Number(300));
  EXPECT_EQ(window.Figure("Paid spins", 1), Number(1300));
  EXPECT_EQ(window.Figure("Coins bet", 0), Number(2400));
  EXPECT_EQ(window.Figure("Coins won", 0), Number(s.coinsWon));
  EXPECT_EQ(window.Figure("Free re-spins", 0), Number(s.freeRespins));
  EXPECT_EQ(window.Figure("Cherry Rolls started", 0), Number(s.cherryRollsStarted));
  EXPECT_EQ(window.Figure("Bell Pools paid", 0), Number(s.bellPoolWin));
  // The return is shown as a percentage with two decimals, 100 times the session's Return().
  EXPECT_EQ(window.Figure("Return so far", 0),
            QStringLiteral("%1 %").arg(100.0 * s.Return(), 0, 'f', 2));
  const auto* exact = window.findChild<QLabel*>(QStringLiteral("exactReturn"));
  ASSERT_NE(exact, nullptr);
  EXPECT_TRUE(exact->text().startsWith(QStringLiteral("Exact return at 8 coins bet: 128.77 %")))
      << exact->text().toStdString();

  // A screenshot for a person to look at, when asked for.
  if (const QByteArray path = qgetenv("ZORVANI_STATISTICS_SCREENSHOT"); !path.isEmpty()) {
    // Only when the environment variable names a path is the window shown at a fixed 960 x 600 and
    // grabbed to that file.
    window.resize(960, 600);
    window.show();
    QApplication::processEvents();
    window.grab().save(QString::fromLocal8Bit(path));
  }
}

// The window shows the exact figures it is handed, never its own copy of the engine's (a module
// of its own would have none): while they are being worked out it says so.
TEST(StatisticsWindowTest, TheExactFiguresAreTheOnesHandedIn) {
  ExactFigures handedIn;
  handedIn.returnRate = 0.9;
  handedIn.hitFrequency = 0.25;
  const struct {
    std::optional<ExactFigures> figures;
    const char* shown;
  } cases[] = {
      {std::nullopt, "Exact return at 16 coins bet: being worked out"},
      {handedIn, "Exact return at 16 coins bet: 90.00 %\nExact hit frequency: 25.00 %"},
  };
  PlayedSession session(10);
  for (const auto& c : cases) {
    // Records each bet the window asks figures for, to check that it asks for the bet given by the
    // bet source, 16, and not another.
    std::vector<int32_t> asked;
    StatisticsWindow window(StatisticsSources{session.statistics, [] { return 16; },
                                              [] { return 0; },
                                              [&](int32_t bet) {
                                                asked.push_back(bet);
                                                return c.figures;
                                              }});
    window.Refresh();
    const auto* exact = window.findChild<QLabel*>(QStringLiteral("exactReturn"));
    ASSERT_NE(exact, nullptr);
    // With nullopt the label says the figures are being worked out. With figures it shows both
    // rates as percentages: 0.9 as 90.00 % and 0.25 as 25.00 %.
    EXPECT_EQ(exact->text(), QString::fromUtf8(c.shown));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), 16);
  }
}

TEST(StatisticsWindowTest, LongSessionsAreThinnedKeepingTheExtremes) {
  // A session of 100,000 spins has far more points than the chart keeps. The bounds check that the
  // credits line is thinned to between 1001 and 2003 points and that the expected line has as many
  // points.
  PlayedSession session(100'000);
  StatisticsCharts charts;
  charts.Show(session.statistics, [](int32_t) { return std::optional<double>(1.2); });
  EXPECT_LE(charts.CreditsPointCount(), 2003);
  EXPECT_GT(charts.CreditsPointCount(), 1000);
  EXPECT_EQ(charts.ExpectedPointCount(), charts.CreditsPointCount());

  std::vector<SpinPoint> line(10'000, SpinPoint{500, 8});
  line[4321].credits = 90'000;
  line[7777].credits = -5;
  // Thinning 10,000 points to about 100 must still keep the lone peak at 4321 and the lone dip at
  // 7777, plus the first and last points, in ascending order. A line of 5 points, already below
  // the target, comes back whole.
  const std::vector<size_t> kept = ThinnedIndices(line, 100);
  EXPECT_LE(kept.size(), 102u);
  EXPECT_NE(std::find(kept.begin(), kept.end(), 4321u), kept.end());
  EXPECT_NE(std::find(kept.begin(), kept.end(), 7777u), kept.end());
  EXPECT_EQ(kept.front(), 0u);
  EXPECT_EQ(kept.back(), 9999u);
  EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
  EXPECT_EQ(ThinnedIndices(std::vector<SpinPoint>(5), 100).size(), 5u);
}

// The values an axis puts a tick at, as Qt Charts places them.
std::vector<double> TicksOf(const QValueAxis& axis) {
  // Dynamic ticks start at the first step past the anchor that is not below min and go up to max,
  // with 1e-9 slack so a tick that lands on max after rounding is kept. For example, anchor 0,
  // interval 5 and min 3 give a first tick at ceil(3 / 5) * 5 = 5. Fixed ticks split the range
  // evenly.
  std::vector<double> ticks;
  if (axis.tickType() == QValueAxis::TicksDynamic) {
    const double first = axis.tickAnchor() +
                         std::ceil((axis.min() - axis.tickAnchor()) / axis.tickInterval()) *
                             axis.tickInterval();
    for (double t = first; t <= axis.max() + 1e-9; t += axis.tickInterval()) ticks.push_back(t);
  } else {
    // Fixed ticks make tickCount - 1 equal gaps: min 0, max 10 and a count of 3 give 0, 5 and 10.
    for (int i = 0; i < axis.tickCount(); ++i)
      ticks.push_back(axis.min() + i * (axis.max() - axis.min()) / (axis.tickCount() - 1));
  }
  return ticks;
}

TEST(StatisticsWindowTest, AxesTickAtWholeNumbersOnly) {
  // Labelled as whole numbers, a tick at a fraction would repeat its neighbour's label.
  for (int spins : {1, 2, 3, 7, 40, 1234}) {
    PlayedSession session(spins);
    StatisticsCharts charts;
    charts.Show(session.statistics, [](int32_t) { return std::optional<double>(0.9); });
    for (const QValueAxis* axis : {charts.SpinsAxis(), charts.CreditsAxis(), charts.WinsAxis()}) {
      const std::vector<double> ticks = TicksOf(*axis);
      // At least two ticks are required, so even a one-spin session has an axis with a start and
      // an end.
      EXPECT_GE(ticks.size(), 2u) << spins << " spins, " << axis->titleText().toStdString();
      for (double tick : ticks)
        EXPECT_EQ(tick, std::round(tick)) << spins << " spins, " << axis->titleText().toStdString();
    }
    // The spins axis must reach the last spin played, so no point is drawn past its end.
    EXPECT_GE(charts.SpinsAxis()->max(), spins);
  }
  const struct {
    double span;
    double step;
  } steps[] = {{1, 1}, {4, 1}, {5, 1}, {6, 2}, {11, 5}, {40, 10}, {1234, 500}, {0, 1}};
  // WholeTickStep picks a whole step for about 5 ticks: span 6 gives 2, span 11 gives 5 and span
  // 1234 gives 500. A zero span still gets a step of 1, never 0.
  for (const auto& c : steps) EXPECT_EQ(WholeTickStep(c.span, 5), c.step) << c.span;
}

TEST(StatisticsWindowTest, TheKindsOfWinsAreNamedWholeUnderNarrowCharts) {
  PlayedSession session(20);
  // From the width the charts have in the window on an 800 x 600 screen to a wide one.
  for (const int width : {470, 560, 760, 960}) {
    SCOPED_TRACE(width);
    StatisticsCharts charts;
    charts.Show(session.statistics, [](int32_t) { return std::optional<double>(0.9); });
    charts.resize(width, 500);
    charts.show();
    // The axis labels are laid out only once the window is shown and exposed. The zero wait lets
    // pending events run before the scenes are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&charts));
    QTest::qWait(0);
    // The names as the chart shows them: none cut short ("Cherry ...").
    QStringList shown;
    // Collects the text of every text item in every chart scene. A category name that was cut
    // short shows up only in its shortened form, so the contains check below fails for it.
    for (const QChartView* view : charts.findChildren<QChartView*>()) {
      for (const QGraphicsItem* item : view->scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
          shown << text->toPlainText();
      }
    }
    for (const QString& kind : charts.KindsAxis()->categories()) {
      EXPECT_TRUE(shown.contains(kind)) << kind.toStdString() << " is not shown whole in "
                                        << shown.join(QLatin1Char('|')).toStdString();
    }
    // The labels may shrink to fit a narrow chart, but not below 6 points.
    EXPECT_GE(charts.KindsAxis()->labelsFont().pointSizeF(), 6.0);
  }
}

TEST(StatisticsWindowTest, ResetAsksFirst) {
  PlayedSession session(50);
  StatisticsWindow window(StatisticsSources{session.statistics, [] { return 8; },
                                            [] { return 777; }, GameExactFiguresIfReady});
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    // The reset box is modal, so the click below blocks until the box closes. The zero-delay timer
    // fires inside that modal loop and answers the box with this round's button.
    QTimer::singleShot(0, [answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      box->button(answer)->click();
    });
    window.ResetButton()->click();
    // No leaves the 50 spins counted. Yes clears the counters and starts the session again from
    // the current credits, 777, and the window shows the zero at once.
    if (answer == QMessageBox::No) {
      EXPECT_EQ(session.statistics.Session().paidSpins, 50);
    } else {
      EXPECT_EQ(session.statistics.Session(), PlayCounters{});
      EXPECT_EQ(session.statistics.SessionStartCredits(), 777);
      EXPECT_EQ(window.Figure("Paid spins", 0), Number(0));
    }
  }
}

}  // namespace
}  // namespace zorvani

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the environment names another, so the widget tests run
  // without a display. It must be set before QApplication is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
