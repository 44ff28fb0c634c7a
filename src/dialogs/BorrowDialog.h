#pragma once
// The borrow window: four chips borrow, or pay back, a fixed amount each, straight on the live
// game. Borrowing adds the amount to both Credits and Borrowed, paying back takes it from both.
// The window is made anew for every use, so it always opens in borrow mode.

#include <QDialog>
#include <QLocale>
#include <QString>
#include <array>
#include <functional>
#include <cstdint>

#include "DigitDisplay.h"
#include "GameState.h"
#include "HelpViewer.h"
#include "Messages.h"

class QPainter;
class QRadioButton;

namespace zorvani {

class BorrowDialog : public QDialog {
 public:
  // The amount of each chip button, from the first chip to the fourth.
  static constexpr std::array<int32_t, 4> kBorrowAmounts = {1000, 100, 10, 1};

  // `digits` draws the two meters, its glyphs `zoom` times their design size in the display's
  // device pixels (zoom x devicePixelRatio); `help` receives the topic when F1 is pressed. `zoom`
  // (see DialogZoom.h) enlarges the whole window.
  BorrowDialog(GameState& state, Messages& messages, const DigitDisplay& digits, HelpRequest help,
               QWidget* parent = nullptr, double zoom = 1.0);

  // The window's client size at zoom 1.
  static QSize DesignSize();
  double Zoom() const { return zoom_; }

  // Told of every change the player makes: the amount borrowed, or paid back as a negative
  // amount. A visit that borrows 300 and pays back 1000 is two changes, not a net one.
  void SetBorrowingListener(std::function<void(int64_t change)> listener) {
    borrowingListener_ = std::move(listener);
  }

  // A chip button: borrows or pays back the amount of its Tag, according to the mode.
  void onChipClicked(int tag);
  // The Help button: explains the window in a message.
  void onHelpClicked();

  // An amount as "%7.2f" writes it, with the decimal separator of `locale`.
  static QString AmountText(int32_t amount, const QLocale& locale = QLocale::system());

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintMeters(QPainter& painter);
  void TellMeters();

  GameState& state_;
  Messages& messages_;
  const DigitDisplay& digits_;
  QRadioButton* borrowRadio_ = nullptr;
  double zoom_ = 1.0;
  std::function<void(int64_t)> borrowingListener_;
};

}  // namespace zorvani
