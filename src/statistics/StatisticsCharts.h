#pragma once
// The statistics window's two charts: the session's credits after every spin with the path the
// exact return expects, and the coins won by kind. Long sessions are thinned to a few thousand
// points, keeping each stretch's lowest and highest credits, so that drawing stays instant.

#include <QBarCategoryAxis>
#include <QFont>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "PlayStatistics.h"

class QBarSet;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace zorvani {

// Points to draw for a line of `count` values: every index when few, else the first and last
// and, for each of about `budget` / 2 stretches, the indices of its lowest and highest value.
std::vector<size_t> ThinnedIndices(const std::vector<SpinPoint>& line, size_t budget);

// The step between the ticks of an axis spanning `span` whole units: a whole 1, 2 or 5 times a
// power of ten, so that no more than `maxIntervals` intervals show and every tick is a whole
// number (a label "%d" would repeat a fraction's whole part).
double WholeTickStep(double span, int maxIntervals);

class StatisticsCharts : public QWidget {
 public:
  explicit StatisticsCharts(QWidget* parent = nullptr);

  // `returnAt` gives the exact return for a bet, or nothing while it is not known yet.
  void Show(const PlayStatistics& statistics,
            const std::function<std::optional<double>(int32_t)>& returnAt);

  int CreditsPointCount() const;
  int ExpectedPointCount() const;
  const QValueAxis* SpinsAxis() const { return spinsAxis_; }
  const QValueAxis* CreditsAxis() const { return creditsAxis_; }
  const QValueAxis* WinsAxis() const { return winsAxis_; }
  QBarCategoryAxis* KindsAxis() const { return kindsAxis_; }
  // The width a kind's name may take under its bar before the chart cuts it short, in pixels.
  double KindLabelRoom() const;

 private:
  // The kinds' names whole under their bars: in a smaller font where the chart is narrow.
  void FitKindLabels();

  QChartView* creditsView_;
  QChartView* winsView_;
  QLineSeries* credits_;
  QLineSeries* expected_;
  QValueAxis* spinsAxis_;
  QValueAxis* creditsAxis_;
  QBarSet* wins_;
  QValueAxis* winsAxis_;
  QBarCategoryAxis* kindsAxis_;
  QFont kindsFont_;  // the axis's own font, before any fitting
};

}  // namespace zorvani
