/*
 * Builds the two charts and redraws them on each Show call from play statistics. The credits chart
 * plots the session's credits against the path the exact return predicts, thinned through
 * ThinnedIndices so that at most about 2000 points are drawn. The wins chart has five bars, one
 * per kind. ShowWholeTicks gives every value axis whole-number ticks, and FitKindLabels shrinks
 * the kinds' labels whenever the wins chart's plot area changes. Series and axes are parented to
 * their charts, and each chart goes to its view, which is a child of this widget.
 */
#include "StatisticsCharts.h"

#include <QBarCategoryAxis>
#include <QFontMetricsF>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace zorvani {
namespace {

// A line longer than 2000 spins is cut into about 1000 stretches, each giving at most two points.
constexpr size_t kPointBudget = 2000;

QChartView* MakeView(QChart* chart, QWidget* parent) {
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(420, 220);
  return view;
}

}  // namespace

// Example: 10 values with budget 4 give 2 stretches of 5 indices. Each stretch adds its lowest and
// highest index in increasing order, then index 9 is added unless it is already last. The result
// is strictly increasing, starts at 0, ends at n − 1 and holds at most 2 + budget indices.
std::vector<size_t> ThinnedIndices(const std::vector<SpinPoint>& line, size_t budget) {
  std::vector<size_t> indices;
  const size_t n = line.size();
  // Because of the max with 2, a budget of 0 or 1 still keeps one or two points whole, and below
  // this point n is at least 3.
  if (n <= std::max<size_t>(budget, 2)) {
    for (size_t i = 0; i < n; ++i) indices.push_back(i);
    return indices;
  }
  // Each stretch yields two points, so half the budget is used; the floor of 1 keeps the division
  // below from dividing by zero.
  const size_t stretches = std::max<size_t>(budget / 2, 1);
  // Ceiling division covers every index. For example, n = 2001 with 1000 stretches gives a stretch
  // of 3, and 667 stretches are actually walked.
  const size_t stretch = (n + stretches - 1) / stretches;
  indices.push_back(0);
  for (size_t begin = 0; begin < n; begin += stretch) {
    const size_t end = std::min(n, begin + stretch);
    size_t low = begin, high = begin;
    for (size_t i = begin; i < end; ++i) {
      if (line[i].credits < line[low].credits) low = i;
      if (line[i].credits > line[high].credits) high = i;
    }
    // Adding the two in index order keeps x increasing. When low equals high, or the first one
    // equals the last index already added, the back() check adds it only once.
    for (size_t i : {std::min(low, high), std::max(low, high)}) {
      if (i != indices.back()) indices.push_back(i);
    }
  }
  if (indices.back() != n - 1) indices.push_back(n - 1);
  return indices;
}

// Example: span 37 with 5 intervals needs at least 7.4. Steps 1, 2 and 5 fall short, so the next
// decade's 10 is returned. A span of 0 never enters the loop and gives 1, and a maxIntervals below
// 1 counts as 1.
double WholeTickStep(double span, int maxIntervals) {
  const double least = span / std::max(1, maxIntervals);
  double step = 1;
  // The outer condition is checked again after the inner break, so the search stops in the first
  // decade where 1, 2 or 5 times it reaches the least step.
  for (double decade = 1; step < least; decade *= 10) {
    for (double factor : {1.0, 2.0, 5.0}) {
      step = factor * decade;
      if (step >= least) break;
    }
  }
  return step;
}

namespace {

constexpr int kMostTickIntervals = 5;

// The axis from `low` to `high`, widened to whole steps, with a tick at every step.
void ShowWholeTicks(QValueAxis& axis, double low, double high) {
  // The ends are widened outward to multiples of the step. For example, low 3 and high 41 give
  // step 10 and the range 0 to 50.
  const double step = WholeTickStep(high - low, kMostTickIntervals);
  axis.setTickType(QValueAxis::TicksDynamic);
  // An anchor at 0 puts every tick on a multiple of the step, which matches the widened ends.
  axis.setTickAnchor(0);
  axis.setTickInterval(step);
  axis.setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
}

}  // namespace

StatisticsCharts::StatisticsCharts(QWidget* parent) : QWidget(parent) {
  auto* creditsChart = new QChart();
  creditsChart->setTitle(QStringLiteral("Credits after each spin of this session"));
  credits_ = new QLineSeries(creditsChart);
  credits_->setName(QStringLiteral("Credits"));
  expected_ = new QLineSeries(creditsChart);
  expected_->setName(QStringLiteral("Expected from the exact return"));
  QPen dashed(Qt::darkGreen);
  dashed.setStyle(Qt::DashLine);
  dashed.setWidth(2);
  expected_->setPen(dashed);
  creditsChart->addSeries(credits_);
  creditsChart->addSeries(expected_);
  spinsAxis_ = new QValueAxis(creditsChart);
  spinsAxis_->setTitleText(QStringLiteral("Paid spins"));
  spinsAxis_->setLabelFormat(QStringLiteral("%d"));
  creditsAxis_ = new QValueAxis(creditsChart);
  creditsAxis_->setLabelFormat(QStringLiteral("%d"));
  creditsChart->addAxis(spinsAxis_, Qt::AlignBottom);
  creditsChart->addAxis(creditsAxis_, Qt::AlignLeft);
  // Both lines share the same two axes, so credits and the expected path are drawn on one scale.
  for (QLineSeries* series : {credits_, expected_}) {
    series->attachAxis(spinsAxis_);
    series->attachAxis(creditsAxis_);
  }

  auto* winsChart = new QChart();
  winsChart->setTitle(QStringLiteral("Coins won this session, by kind"));
  wins_ = new QBarSet(QStringLiteral("This session"));
  auto* bars = new QBarSeries(winsChart);
  bars->append(wins_);
  winsChart->addSeries(bars);
  auto* kinds = kindsAxis_ = new QBarCategoryAxis(winsChart);
  kinds->append({QStringLiteral("Lines"), QStringLiteral("Screen pays"),
                 QStringLiteral("Cherry Rolls"), QStringLiteral("Bar Rolls"),
                 QStringLiteral("Bell Pool")});
  winsAxis_ = new QValueAxis(winsChart);
  winsAxis_->setLabelFormat(QStringLiteral("%d"));
  winsChart->addAxis(kinds, Qt::AlignBottom);
  winsChart->addAxis(winsAxis_, Qt::AlignLeft);
  bars->attachAxis(kinds);
  bars->attachAxis(winsAxis_);
  winsChart->legend()->hide();
  // This is kept unfitted so that each fit starts from the original size and the labels can grow
  // back when the chart widens.
  kindsFont_ = kinds->labelsFont();

  creditsView_ = MakeView(creditsChart, this);
  winsView_ = MakeView(winsChart, this);
  // Every plot-area change, such as a window resize, refits the labels to the new width.
  connect(winsChart, &QChart::plotAreaChanged, this, [this] { FitKindLabels(); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(creditsView_, 3);
  layout->addWidget(winsView_, 2);
}

double StatisticsCharts::KindLabelRoom() const {
  // Qt Charts gives each category's name the axis's width over one more than the categories,
  // less its padding on both sides, and measures it in a text item with margins of its own; a
  // name that needs more is cut short ("Cherry R...").
  const int kinds = std::max(static_cast<int>(kindsAxis_->count()), 1);
  // Example: a plot area 600 pixels wide with 5 kinds gives 600 / 6 − 20 = 80 pixels per name.
  return winsView_->chart()->plotArea().width() / (kinds + 1) - 20;
}

void StatisticsCharts::FitKindLabels() {
  constexpr double kSmallestPoints = 6.0;  // below that the chart elides, as it would anyway
  const double room = KindLabelRoom();
  const auto longest = [this](const QFont& font) {
    double widest = 0;
    for (const QString& kind : kindsAxis_->categories())
      widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(kind));
    return widest;
  };
  QFont font = kindsFont_;
  // The font is left unfitted when there is no room at all, or when its size is set in pixels
  // (pointSizeF is then −1).
  if (room > 0 && font.pointSizeF() > 0) {
    while (longest(font) > room && font.pointSizeF() > kSmallestPoints)
      font.setPointSizeF(std::max(font.pointSizeF() - 0.25, kSmallestPoints));
  }
  // A new font changes the axis's height, not its width: the next call keeps it.
  if (kindsAxis_->labelsFont() != font) kindsAxis_->setLabelsFont(font);
}

// returnAt is asked about each spin in order and is not asked again once it first has no answer.
void StatisticsCharts::Show(const PlayStatistics& statistics,
                            const std::function<std::optional<double>(int32_t)>& returnAt) {
  const std::vector<SpinPoint>& line = statistics.CreditsLine();
  const double start = statistics.SessionStartCredits();

  // The expected path adds, spin by spin, what the exact return expects of that spin's bet.
  std::vector<double> expected;
  expected.reserve(line.size());
  double path = start;
  // One bet without a known return hides the whole expected line instead of drawing part of it.
  bool known = true;
  for (const SpinPoint& point : line) {
    const std::optional<double> rate = returnAt(point.bet);
    if (!rate) {
      known = false;
      break;
    }
    // Each spin moves the path by bet × (rate − 1); for example, a bet of 10 at a 0.95 return
    // lowers it by 0.5.
    path += point.bet * (*rate - 1.0);
    expected.push_back(path);
  }

  // Both lines start at x = 0 with the starting credits, and spin i is drawn at x = i + 1.
  QList<QPointF> creditPoints{{0, start}}, expectedPoints;
  if (known) expectedPoints.append({0, start});
  // The range is taken only from kept points. Thinning keeps each stretch's lowest and highest
  // credits, but not necessarily the expected path's extremes.
  double low = start, high = start;
  for (size_t i : ThinnedIndices(line, kPointBudget)) {
    const double x = static_cast<double>(i + 1);
    creditPoints.append({x, static_cast<double>(line[i].credits)});
    low = std::min<double>(low, line[i].credits);
    high = std::max<double>(high, line[i].credits);
    if (known) {
      expectedPoints.append({x, expected[i]});
      low = std::min(low, expected[i]);
      high = std::max(high, expected[i]);
    }
  }
  credits_->replace(creditPoints);
  expected_->replace(expectedPoints);
  // The max with 1 keeps an empty session's axis from 0 to 1 instead of a zero span.
  ShowWholeTicks(*spinsAxis_, 0, std::max<double>(1, static_cast<double>(line.size())));
  // Example: credits from 900 to 1100 give a margin of 10 (5 % of 200), so 890 to 1110.
  // ShowWholeTicks then widens this to 850 to 1150 with ticks every 50.
  const double margin = std::max(10.0, (high - low) * 0.05);
  ShowWholeTicks(*creditsAxis_, std::floor(low - margin), std::ceil(high + margin));

  const PlayCounters& s = statistics.Session();
  const std::array<int64_t, 5> kinds = {s.lineWin, s.screenWin, s.cherryRollsWin, s.barRollsWin,
                                        s.bellPoolWin};
  // The floor of 10 gives a session with no wins an axis of 0 to 11, which ShowWholeTicks widens
  // to 0 to 15 in steps of 5.
  int64_t most = 10;
  for (int k = 0; k < static_cast<int>(kinds.size()); ++k) {
    // The first call appends the five values and later calls replace them in place, so the set
    // always has one entry per kind.
    if (wins_->count() <= k) {
      wins_->append(static_cast<double>(kinds[k]));
    } else {
      wins_->replace(k, static_cast<double>(kinds[k]));
    }
    most = std::max(most, kinds[k]);
  }
  // 10 % headroom keeps the tallest bar below the top of the axis.
  ShowWholeTicks(*winsAxis_, 0, static_cast<double>(most) * 1.1);
}

// This counts the drawn points after thinning, the starting point at x = 0 included.
int StatisticsCharts::CreditsPointCount() const {
  return static_cast<int>(credits_->count());
}

// This is 0 whenever some bet's return was unknown at the last Show.
int StatisticsCharts::ExpectedPointCount() const {
  return static_cast<int>(expected_->count());
}

}  // namespace zorvani
