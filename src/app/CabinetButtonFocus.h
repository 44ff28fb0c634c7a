#pragma once
// The keyboard's way round the cabinet's buttons: Tab and Shift+Tab move from button to button
// (SPIN, STOP, BET ONE, BET MAX, round again), a ring shows the button the keyboard is on once Tab
// has been used, and Return or Space press that button (SPIN until Tab has moved the ring).

#include <QKeyEvent>
#include <QObject>
#include <optional>

#include "CabinetGeometry.h"
#include "SlotMachine.h"

namespace zorvani {

class CabinetAccessibility;
class CabinetView;

class CabinetButtonFocus : public QObject {
 public:
  CabinetButtonFocus(CabinetView* view, CabinetAccessibility& accessibility);

  // The button Return or Space presses, or none when `event` is neither.
  std::optional<CabinetButton> ButtonForKey(const QKeyEvent& event) const;
  // The ring follows the cabinet's size and place.
  void Reposition();

  // The cabinet key that presses `button`.
  static CabinetKey KeyOf(CabinetButton button);

 private:
  bool Move(bool next);

  CabinetView* view_;
  CabinetAccessibility& accessibility_;
  CabinetButton focused_ = CabinetButton::Spin;
  bool ringShown_ = false;
};

}  // namespace zorvani
