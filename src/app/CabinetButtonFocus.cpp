/*
 * Keeps the keyboard's button focus on the cabinet: the view's Tab hook calls Move, which steps
 * through kTabOrder, tells CabinetAccessibility the new button and places the ring through
 * Reposition. ButtonForKey decides which button Return, Enter or Space presses.
 */
#include "CabinetButtonFocus.h"

#include <array>

#include "CabinetAccessibility.h"
#include "CabinetView.h"

namespace zorvani {

namespace {

// Top to bottom, as the buttons stand on the cabinet.
constexpr std::array<CabinetButton, kButtonCount> kTabOrder = {
    CabinetButton::Spin, CabinetButton::Stop, CabinetButton::BetOne, CabinetButton::BetMax};

}  // namespace

// Parented to the view; taking onTab makes Move answer every Tab and Shift+Tab, and accessibility
// starts with SPIN focused.
CabinetButtonFocus::CabinetButtonFocus(CabinetView* view, CabinetAccessibility& accessibility)
    : QObject(view), view_(view), accessibility_(accessibility) {
  view_->onTab = [this](bool next) { return Move(next); };
  accessibility_.SetFocusedButton(focused_);
}

CabinetKey CabinetButtonFocus::KeyOf(CabinetButton button) {
  switch (button) {
    case CabinetButton::Spin:
      return CabinetKey::Enter;
    case CabinetButton::Stop:
      return CabinetKey::S;
    case CabinetButton::BetOne:
      return CabinetKey::B;
    case CabinetButton::BetMax:
      return CabinetKey::M;
  }
  return CabinetKey::Other;
}

std::optional<CabinetButton> CabinetButtonFocus::ButtonForKey(const QKeyEvent& event) const {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Before any Tab the ring is hidden and these keys press SPIN whatever focused_ holds.
      return ringShown_ ? focused_ : CabinetButton::Spin;
    default:
      return std::nullopt;
  }
}

bool CabinetButtonFocus::Move(bool next) {
  size_t at = 0;
  while (at < kTabOrder.size() && kTabOrder[at] != focused_) ++at;
  if (ringShown_) {
    // Wraps round: back from SPIN gives (0 + 4 - 1) % 4 = 3, BET MAX; on from BET MAX gives (3 +
    // 1) % 4 = 0, SPIN.
    at = next ? (at + 1) % kTabOrder.size() : (at + kTabOrder.size() - 1) % kTabOrder.size();
  }
  // The first Tab shows where the keyboard is before it moves anywhere.
  ringShown_ = true;
  focused_ = kTabOrder[at];
  accessibility_.SetFocusedButton(focused_);
  Reposition();
  // Always true, so the view never passes Tab on to another widget.
  return true;
}

void CabinetButtonFocus::Reposition() {
  if (!ringShown_) return;
  const AreaRect hit = GeometryOf(focused_).hit;
  const QRectF cabinet = view_->CabinetRect();
  // Design pixels to logical ones: a cabinet drawn at half the design width gives scale 0.5, so a
  // hit area 40 design pixels wide (inclusive edges, hence the + 1) becomes a 20-pixel ring.
  const double scale = cabinet.width() / kDesignWidth;
  view_->SetFocusRing(QRectF(cabinet.left() + hit.left * scale, cabinet.top() + hit.top * scale,
                             (hit.right - hit.left + 1) * scale,
                             (hit.bottom - hit.top + 1) * scale));
}

}  // namespace zorvani
