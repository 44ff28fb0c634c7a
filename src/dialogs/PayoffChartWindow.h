#pragma once
// The payoff chart window: one picture at its top-left corner, the client area sized to it. The
// built-in chart is drawn from the paytable the game pays from; a "Paychart.jpg" beside the
// program (or installed with it, or in the chosen skin's folder) replaces it.

#include <QDialog>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "HelpViewer.h"
#include "Messages.h"

class QLabel;

namespace zorvani {

class PayoffChartWindow : public QDialog {
 public:
  // `folders` are searched in turn for "Paychart.jpg", its name matched without regard to case. A
  // file that cannot be decoded is reported through `messages`, naming the file with the decoder's
  // reason, and the built-in chart stays.
  PayoffChartWindow(const std::vector<std::string>& folders, Messages& messages, HelpRequest help,
                    QWidget* parent = nullptr);

  const QImage& Picture() const { return picture_; }

  // Adds the line under the chart that tells the long-run return (coins won per coin paid) at
  // `bet`, and grows the window to hold it (the chart made smaller where the screen needs it).
  void ShowReturn(int bet, double returnRate);
  // The line's text, empty until ShowReturn.
  QString ReturnText() const;

  // The chart built into the program, 496 x 500.
  static QImage BuiltInChart();

 private:
  void LoadChart(const std::vector<std::string>& folders, Messages& messages);
  // Shows the chart whole, made smaller where the screen's available area is smaller than it
  // (with room for the window's frame), with the return line under it, centred on the screen.
  void FitToScreen();

  QLabel* chartPicture_;
  QLabel* returnLine_ = nullptr;
  QImage picture_;
};

}  // namespace zorvani
