#pragma once
// The statistics window: what this session and all time have played and won, set beside the
// machine's exact return, with the session's credits drawn against their expected path and the
// coins won by kind. It stays open beside the cabinet; spins only schedule a refresh, so a spin
// never waits for it.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "PlayStatistics.h"

class QLabel;
class QPushButton;

namespace zorvani {

class StatisticsCharts;

class StatisticsWindow : public QWidget {
 public:
  // `currentBet` gives the bet the exact return is shown for, `currentCredits` where the credits
  // line starts again after a reset.
  StatisticsWindow(PlayStatistics& statistics, std::function<int32_t()> currentBet,
                   std::function<int32_t()> currentCredits, QWidget* parent = nullptr);

  // A spin has ended (or the counters changed): the window catches up soon, if it is shown.
  void NoteChange();
  // Fills every figure and chart from the statistics now.
  void Refresh();

  // The text shown for a row ("Paid spins", ...) in column 0 (this session) or 1 (all time).
  QString Figure(const QString& row, int column) const;
  QPushButton* ResetButton() const { return resetButton_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc closes the window: it holds no choice to lose.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onResetClicked();

  PlayStatistics& statistics_;
  std::function<int32_t()> currentBet_;
  std::function<int32_t()> currentCredits_;
  QTimer refreshTimer_;
  std::vector<QString> captions_;
  std::vector<std::array<QLabel*, 2>> figures_;
  QLabel* exactLine_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  StatisticsCharts* charts_ = nullptr;
};

}  // namespace zorvani
