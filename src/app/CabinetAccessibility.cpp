/*
 * Keeps what a screen reader hears about the slot cabinet in step with the game and tells Qt's
 * accessibility layer what changed. Read builds a snapshot of meter, countdown, reel-cell and
 * button-enabled texts from the game state, the machine and the painter. Refresh compares it with
 * the previous snapshot, and TellChanges raises events only for the parts that differ. The
 * callback handed to port_ goes through RefreshSoon, so many notices within one event-loop pass
 * become a single queued refresh. Button presses are also queued, so they run after the
 * accessibility call that asked for them has returned.
 */
#include "CabinetAccessibility.h"

#include <QAccessible>
#include <QPointer>

#include "CabinetPainter.h"
#include "CabinetView.h"
#include "RunAnnouncement.h"
#include "SlotMachine.h"

namespace zorvani {

namespace {

QString Number(int64_t value) {
  return QString::fromStdString(GroupedNumber(value));
}

// For example, ToGo("Bells", 12) gives "Bells: 12 to go".
QString ToGo(const char* label, int32_t count) {
  return QStringLiteral("%1: %2 to go").arg(QLatin1String(label), Number(count));
}

// PartInterface returns null when no client is active or the view has no interface, so every event
// passes through this guard.
void Tell(QAccessibleInterface* iface, QAccessible::Event type) {
  if (iface == nullptr) return;
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// The first Read sets the baseline, so a later Refresh reports only real changes.
CabinetAccessibility::CabinetAccessibility(CabinetView* view, const GameState& state,
                                           Cabinet& painter)
    : view_(view), state_(state), port_(painter, [this] { RefreshSoon(); }) {
  view_->SetAccessibility(this);
  texts_ = Read();
}

// Unregisters so that the view keeps no pointer to this object once it is gone.
CabinetAccessibility::~CabinetAccessibility() {
  view_->SetAccessibility(nullptr);
}

// Refreshes at once so that the texts and events follow the new machine and painter.
void CabinetAccessibility::SetMachine(const SlotMachine* machine, const CabinetPainter* painter) {
  machine_ = machine;
  painter_ = painter;
  Refresh();
}

QString CabinetAccessibility::ButtonName(CabinetButton button) {
  switch (button) {
    case CabinetButton::Spin:
      return QStringLiteral("SPIN");
    case CabinetButton::Stop:
      return QStringLiteral("STOP");
    case CabinetButton::BetOne:
      return QStringLiteral("BET ONE");
    case CabinetButton::BetMax:
      return QStringLiteral("BET MAX");
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

std::optional<CabinetButton> CabinetAccessibility::ButtonOf(CabinetPart part) {
  switch (part) {
    case CabinetPart::SpinButton:
      return CabinetButton::Spin;
    case CabinetPart::StopButton:
      return CabinetButton::Stop;
    case CabinetPart::BetOneButton:
      return CabinetButton::BetOne;
    case CabinetPart::BetMaxButton:
      return CabinetButton::BetMax;
    default:
      return std::nullopt;
  }
}

// BetMax, and any value not listed, both map to BetMaxButton.
CabinetPart CabinetAccessibility::PartOf(CabinetButton button) {
  switch (button) {
    case CabinetButton::Spin:
      return CabinetPart::SpinButton;
    case CabinetButton::Stop:
      return CabinetPart::StopButton;
    case CabinetButton::BetOne:
      return CabinetPart::BetOneButton;
    case CabinetButton::BetMax:
      break;
  }
  return CabinetPart::BetMaxButton;
}

CabinetTexts CabinetAccessibility::Read() const {
  CabinetTexts texts;
  // Shows 0 when there is no painter or when the painter shows no winnings.
  const int winnings = painter_ != nullptr ? painter_->WinningsShown().value_or(0) : 0;
  texts.meters = {QStringLiteral("Coins: ") + Number(state_.Bet),
                  QStringLiteral("Winnings: ") + Number(winnings),
                  QStringLiteral("Credits: ") + Number(state_.Credits),
                  QStringLiteral("Bell Pool: ") + Number(state_.BonusPool)};
  texts.countdowns = {ToGo("Cherries", state_.Cherries), ToGo("Bells", state_.Bells)};
  // A running reel's stop is already drawn; it is not told before the reel shows it.
  const bool running = port_.ReelsRunning() || machine_ == nullptr;
  for (int cell = 0; cell < kReelCount; ++cell) {
    texts.cells[static_cast<size_t>(cell)] =
        running ? QStringLiteral("Spinning")
                : QString::fromStdString(SpokenSymbolName(machine_->ShownSymbol(cell)));
  }
  const bool idle = machine_ != nullptr && !machine_->Busy();
  texts.enabled[IndexOf(CabinetButton::Spin)] = idle;
  texts.enabled[IndexOf(CabinetButton::BetOne)] = idle;
  texts.enabled[IndexOf(CabinetButton::BetMax)] = idle;
  // Stop is the only button that is enabled while the reels run, and the other three are disabled
  // then.
  texts.enabled[IndexOf(CabinetButton::Stop)] = port_.ReelsRunning();
  return texts;
}

void CabinetAccessibility::RefreshSoon() {
  // A second call before the queued one runs does nothing; the flag is cleared before Refresh, so
  // a change made during Refresh queues another pass.
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        refreshPending_ = false;
        Refresh();
      },
      Qt::QueuedConnection);
}

void CabinetAccessibility::Refresh() {
  const CabinetTexts before = texts_;
  texts_ = Read();
  // Comparing whole snapshots first means a refresh that changes nothing sends no events.
  if (texts_ != before) TellChanges(before);
}

QAccessibleInterface* CabinetAccessibility::PartInterface(CabinetPart part) const {
  if (!QAccessible::isActive()) return nullptr;
  QAccessibleInterface* cabinet = QAccessible::queryAccessibleInterface(view_);
  // The child index is the CabinetPart's numeric value, so the view's children must follow that
  // enum's order.
  return cabinet != nullptr ? cabinet->child(static_cast<int>(part)) : nullptr;
}

void CabinetAccessibility::TellChanges(const CabinetTexts& before) {
  if (!QAccessible::isActive()) return;
  for (int i = 0; i < kMeterCount; ++i) {
    if (texts_.meters[static_cast<size_t>(i)] != before.meters[static_cast<size_t>(i)]) {
      // Assumes the first kMeterCount parts are the meters, in the order Coins, Winnings, Credits,
      // Bell Pool.
      Tell(PartInterface(static_cast<CabinetPart>(i)), QAccessible::NameChanged);
    }
  }
  if (texts_.countdowns[0] != before.countdowns[0]) {
    Tell(PartInterface(CabinetPart::Cherries), QAccessible::NameChanged);
  }
  if (texts_.countdowns[1] != before.countdowns[1]) {
    Tell(PartInterface(CabinetPart::Bells), QAccessible::NameChanged);
  }
  if (texts_.cells != before.cells) {
    QAccessibleInterface* table = PartInterface(CabinetPart::ReelWindow);
    if (table != nullptr) {
      for (int cell = 0; cell < kReelCount; ++cell) {
        if (texts_.cells[static_cast<size_t>(cell)] != before.cells[static_cast<size_t>(cell)]) {
          Tell(table->child(cell), QAccessible::NameChanged);
        }
      }
      // After the per-cell name changes, one table event marks rows and columns 0 to 2 as changed
      // data.
      QAccessibleTableModelChangeEvent change(table, QAccessibleTableModelChangeEvent::DataChanged);
      change.setFirstRow(0);
      change.setLastRow(2);
      change.setFirstColumn(0);
      change.setLastColumn(2);
      QAccessible::updateAccessibility(&change);
    }
  }
  for (const ButtonGeometry& geometry : kButtons) {
    const size_t index = IndexOf(geometry.button);
    if (texts_.enabled[index] == before.enabled[index]) continue;
    QAccessibleInterface* button = PartInterface(PartOf(geometry.button));
    if (button == nullptr) continue;
    // Only the disabled flag is marked as changed; the client reads the new value from the
    // button's interface.
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
  }
}

void CabinetAccessibility::Announce(const QString& text) {
  // The meters first, so that a client reading them on hearing the announcement finds them
  // settled too.
  Refresh();
  // Stored before the events, so a client that reads the name on hearing them gets the new text.
  announcement_ = text;
  // Qt 6.4 passes no alert to AT-SPI; a notification's name change and its "showing" are what
  // reach a screen reader.
  QAccessibleInterface* notification = PartInterface(CabinetPart::Announcement);
  Tell(notification, QAccessible::NameChanged);
  Tell(notification, QAccessible::ObjectShow);
}

void CabinetAccessibility::Press(CabinetButton button) {
  // The QPointer lets a queued press arriving after this object is destroyed do nothing, and an
  // unset press_ is skipped too.
  QPointer<CabinetAccessibility> self(this);
  QMetaObject::invokeMethod(
      this,
      [self, button] {
        if (self != nullptr && self->press_) self->press_(button);
      },
      Qt::QueuedConnection);
}

void CabinetAccessibility::SetFocusedButton(std::optional<CabinetButton> button) {
  if (focused_ == button) return;
  focused_ = button;
  // focused_ is updated either way, but a focus event is sent only while the view itself has
  // keyboard focus.
  if (!button || !view_->hasFocus()) return;
  Tell(PartInterface(PartOf(*button)), QAccessible::Focus);
}

QRect CabinetAccessibility::ScreenRect(const AreaRect& design) const {
  const QRectF cabinet = view_->CabinetRect();
  if (cabinet.isEmpty()) return {};
  // Design coordinates scale uniformly by width. With a cabinet twice kDesignWidth, scale is 2,
  // and a design rect from left 10 to right 19 becomes (19 - 10 + 1) * 2 = 20 pixels wide, since
  // right and bottom are inclusive.
  const double scale = cabinet.width() / kDesignWidth;
  const QRectF local(cabinet.left() + design.left * scale, cabinet.top() + design.top * scale,
                     (design.right - design.left + 1) * scale,
                     (design.bottom - design.top + 1) * scale);
  return QRect(view_->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
}

}  // namespace zorvani
