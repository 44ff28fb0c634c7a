/*
 * Builds the statistics window: a two-column table of figures for this session and for all time,
 * laid out from kRows, a line with the exact return at the current bet, a reset button and the
 * charts. Refresh rewrites every label and both charts from the sources. NoteChange only starts a
 * single-shot timer while the window is visible, so a burst of spins is drawn by one refresh.
 * While the exact figures are unknown, Refresh restarts that same timer to look again.
 */
#include "StatisticsWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "StatisticsCharts.h"

namespace zorvani {
namespace {

// Changes that arrive while the timer runs do not restart it, so steady play refreshes at most
// about this often.
constexpr int kRefreshDelayMs = 150;

// This uses the default locale's digit grouping; for example, 1234567 shows as "1,234,567" in an
// English locale.
QString Number(int64_t value) {
  return QLocale().toString(static_cast<qlonglong>(value));
}

QString Percent(double share) {
  // share is a fraction: 0.9512 shows as "95.12 %".
  return QStringLiteral("%1 %").arg(100.0 * share, 0, 'f', 2);
}

// Each row: its caption and how a column's counters show in it.
struct Row {
  const char* caption;
  QString (*text)(const PlayCounters&);
};

// Refresh reads kRows at the same index as figures_, which the constructor builds from this table
// in the same order.
const Row kRows[] = {
    {"Paid spins", [](const PlayCounters& c) { return Number(c.paidSpins); }},
    {"Free re-spins", [](const PlayCounters& c) { return Number(c.freeRespins); }},
    {"Coins bet", [](const PlayCounters& c) { return Number(c.coinsBet); }},
    {"Coins won", [](const PlayCounters& c) { return Number(c.coinsWon); }},
    {"Return so far", [](const PlayCounters& c) { return Percent(c.Return()); }},
    {"Hit frequency", [](const PlayCounters& c) { return Percent(c.HitFrequency()); }},
    {"Biggest win", [](const PlayCounters& c) { return Number(c.biggestWin); }},
    {"Won on lines", [](const PlayCounters& c) { return Number(c.lineWin); }},
    {"Won on screen pays", [](const PlayCounters& c) { return Number(c.screenWin); }},
    {"Cherry Rolls started", [](const PlayCounters& c) { return Number(c.cherryRollsStarted); }},
    {"Cherry Rolls paid", [](const PlayCounters& c) { return Number(c.cherryRollsWin); }},
    {"Bar Rolls started", [](const PlayCounters& c) { return Number(c.barRollsStarted); }},
    {"Bar Rolls paid", [](const PlayCounters& c) { return Number(c.barRollsWin); }},
    {"Bell Pools won", [](const PlayCounters& c) { return Number(c.bellPoolsWon); }},
    {"Bell Pools paid", [](const PlayCounters& c) { return Number(c.bellPoolWin); }},
    {"Credits borrowed", [](const PlayCounters& c) { return Number(c.borrowed); }},
    {"Credits paid back", [](const PlayCounters& c) { return Number(c.paidBack); }},
};

}  // namespace

StatisticsWindow::StatisticsWindow(StatisticsSources sources, QWidget* parent)
    : QWidget(parent, Qt::Window), sources_(std::move(sources)) {
  setWindowTitle(QStringLiteral("Statistics"));
  setObjectName(QStringLiteral("statisticsWindow"));

  auto* table = new QGridLayout();
  table->setHorizontalSpacing(16);
  // Grid row 0 holds the headers over columns 1 and 2, and column 0 is left for captions.
  for (int column = 0; column < 2; ++column) {
    auto* header =
        new QLabel(column == 0 ? QStringLiteral("This session") : QStringLiteral("All time"), this);
    header->setStyleSheet(QStringLiteral("font-weight: bold;"));
    header->setAlignment(Qt::AlignRight);
    table->addWidget(header, 0, column + 1);
  }
  for (const Row& row : kRows) {
    // Each row goes on the grid line after those already added, which starts it below the header
    // row.
    const int line = static_cast<int>(figures_.size()) + 1;
    table->addWidget(new QLabel(QString::fromUtf8(row.caption), this), line, 0);
    std::array<QLabel*, 2> cells{};
    for (int column = 0; column < 2; ++column) {
      cells[column] = new QLabel(this);
      cells[column]->setAlignment(Qt::AlignRight);
      table->addWidget(cells[column], line, column + 1);
    }
    // The captions are kept so that Figure can find a row by its text.
    captions_.push_back(QString::fromUtf8(row.caption));
    figures_.push_back(cells);
  }

  exactLine_ = new QLabel(this);
  exactLine_->setObjectName(QStringLiteral("exactReturn"));
  exactLine_->setWordWrap(true);
  resetButton_ = new QPushButton(QStringLiteral("&Reset statistics"), this);
  connect(resetButton_, &QPushButton::clicked, this, [this] { onResetClicked(); });

  auto* left = new QVBoxLayout();
  left->addLayout(table);
  left->addSpacing(8);
  left->addWidget(exactLine_);
  left->addStretch(1);
  left->addWidget(resetButton_, 0, Qt::AlignLeft);

  charts_ = new StatisticsCharts(this);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 0);
  layout->addWidget(charts_, 1);

  // Because the timer is single-shot, each start leads to one Refresh, and NoteChange's isActive
  // check never postpones one that is pending.
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(kRefreshDelayMs);
  connect(&refreshTimer_, &QTimer::timeout, this, [this] { Refresh(); });
  // The labels are filled at construction, before the window is first shown.
  Refresh();
}

void StatisticsWindow::NoteChange() {
  // A hidden window skips the refresh, and showEvent catches up when it appears.
  if (isVisible() && !refreshTimer_.isActive()) refreshTimer_.start();
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
  // Only a bare Esc closes the window; Esc with a modifier goes to the base handler.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void StatisticsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

void StatisticsWindow::Refresh() {
  const PlayStatistics& statistics = sources_.statistics;
  const std::array<const PlayCounters*, 2> columns = {&statistics.Session(),
                                                      &statistics.AllTime()};
  for (size_t row = 0; row < figures_.size(); ++row) {
    for (int column = 0; column < 2; ++column) {
      figures_[row][column]->setText(kRows[row].text(*columns[column]));
    }
  }
  const int32_t bet = sources_.currentBet();
  if (const std::optional<ExactFigures> exact = sources_.exactFiguresAt(bet)) {
    exactLine_->setText(QStringLiteral("Exact return at %1 coins bet: %2\nExact hit frequency: %3")
                            .arg(bet)
                            .arg(Percent(exact->returnRate), Percent(exact->hitFrequency)));
  } else {
    exactLine_->setText(QStringLiteral("Exact return at %1 coins bet: being worked out").arg(bet));
    // While visible, the window checks again every 150 ms until the figures arrive. A hidden
    // window stops checking and catches up in showEvent.
    if (isVisible()) refreshTimer_.start();  // look again shortly
  }
  // Each spin is charted against the return of its own bet, which may differ from the current bet
  // shown above.
  charts_->Show(statistics, [this](int32_t at) -> std::optional<double> {
    const std::optional<ExactFigures> figures = sources_.exactFiguresAt(at);
    if (!figures) return std::nullopt;
    return figures->returnRate;
  });
}

void StatisticsWindow::onResetClicked() {
  const auto answer =
      QMessageBox::question(this, QStringLiteral("&Reset statistics"),
                            QStringLiteral("Clear the statistics of this session and of all time?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  // Only an explicit Yes clears the statistics; No is the default button.
  if (answer != QMessageBox::Yes) return;
  sources_.statistics.Reset(sources_.currentCredits());
  // The window refreshes at once instead of through the timer, so the cleared figures show
  // straight away.
  Refresh();
}

QString StatisticsWindow::Figure(const QString& row, int column) const {
  for (size_t i = 0; i < captions_.size(); ++i) {
    // This returns the text from the last Refresh. An unknown caption gives an empty string, and
    // column indexes a two-label array, so it must be 0 or 1.
    if (captions_[i] == row) return figures_[i][column]->text();
  }
  return {};
}

}  // namespace zorvani
