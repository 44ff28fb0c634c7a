#pragma once
// The statistics window: what this session and all time have played and won, set beside the
// machine's exact return, with the session's credits drawn against their expected path and the
// coins won by kind. It stays open beside the cabinet; spins only schedule a refresh, so a spin
// never waits for it.

#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "StatisticsPanel.h"

class QLabel;
class QPushButton;

namespace zorvani {

class StatisticsCharts;

class StatisticsWindow : public QWidget, public StatisticsPanel {
 public:
  explicit StatisticsWindow(StatisticsSources sources, QWidget* parent = nullptr);

  QWidget& Window() override { return *this; }
  void NoteChange() override;
  // Fills every figure and chart from the statistics now.
  void Refresh();

  QString Figure(const QString& row, int column) const override;
  QPushButton* ResetButton() const { return resetButton_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc closes the window: it holds no choice to lose.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onResetClicked();

  StatisticsSources sources_;
  QTimer refreshTimer_;
  std::vector<QString> captions_;
  std::vector<std::array<QLabel*, 2>> figures_;
  QLabel* exactLine_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  StatisticsCharts* charts_ = nullptr;
};

}  // namespace zorvani
