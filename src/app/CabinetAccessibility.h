#pragma once
// The cabinet for screen readers and the keyboard: what each accessible part of the painted
// cabinet tells (the four buttons, the meters, the feature countdowns, the reel window), kept in
// step with the game, the announcement of each settled reel run, and the button the keyboard is
// on. The accessible objects themselves (CabinetAccessible.h) read it; presses through them take
// the window's own path for a key.

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "CabinetGeometry.h"
#include "GameState.h"
#include "ObservedCabinet.h"

class QAccessibleInterface;

namespace zorvani {

class CabinetPainter;
class CabinetView;
class SlotMachine;

// The accessible parts of the cabinet, in reading order: the panel, the reels, the buttons from
// top to bottom, then the announcement.
enum class CabinetPart {
  CoinsMeter,
  WinningsMeter,
  CreditsMeter,
  BellPoolMeter,
  Cherries,
  Bells,
  ReelWindow,
  SpinButton,
  StopButton,
  BetOneButton,
  BetMaxButton,
  Announcement,
};
inline constexpr int kCabinetPartCount = 12;
inline constexpr int kMeterCount = 4;

// What the cabinet tells, as it stands.
struct CabinetTexts {
  std::array<QString, kMeterCount> meters;   // Coins, Winnings, Credits, Bell Pool
  std::array<QString, 2> countdowns;         // Cherries, Bells
  std::array<QString, kReelCount> cells;     // reading order
  std::array<bool, kButtonCount> enabled{};  // indexed by CabinetButton

  bool operator==(const CabinetTexts&) const = default;
};

class CabinetAccessibility : public QObject {
 public:
  // `painter` is the display's painter; the engine is to draw through Port().
  CabinetAccessibility(CabinetView* view, const GameState& state, Cabinet& painter);
  ~CabinetAccessibility() override;

  Cabinet& Port() { return port_; }
  // The machine whose reels and controls are told, and the painter whose Winnings meter is.
  void SetMachine(const SlotMachine* machine, const CabinetPainter* painter);
  // The window's path for a press of a cabinet button (as its key or click would).
  void SetPressHandler(std::function<void(CabinetButton)> press) { press_ = std::move(press); }

  const CabinetTexts& Texts() const { return texts_; }
  const QString& Announcement() const { return announcement_; }
  std::optional<CabinetButton> FocusedButton() const { return focused_; }

  // A press from an assistive client: taken once the client's call has been answered, so that a
  // spin never runs inside it.
  void Press(CabinetButton button);
  // Reads the game again now and tells clients what changed.
  void Refresh();
  // Reads the game again once the events pending now have run (many drawings, one reading).
  void RefreshSoon();
  // Tells clients `text`: the accessible announcement's name changes to it.
  void Announce(const QString& text);
  // The button the keyboard is on (none: the cabinet as a whole).
  void SetFocusedButton(std::optional<CabinetButton> button);

  // A design-space area of the cabinet on the screen, in global logical pixels.
  QRect ScreenRect(const AreaRect& design) const;

  static QString ButtonName(CabinetButton button);
  static std::optional<CabinetButton> ButtonOf(CabinetPart part);
  static CabinetPart PartOf(CabinetButton button);

 private:
  CabinetTexts Read() const;
  QAccessibleInterface* PartInterface(CabinetPart part) const;
  void TellChanges(const CabinetTexts& before);

  CabinetView* view_;
  const GameState& state_;
  ObservedCabinet port_;
  const SlotMachine* machine_ = nullptr;
  const CabinetPainter* painter_ = nullptr;
  std::function<void(CabinetButton)> press_;
  CabinetTexts texts_;
  QString announcement_;
  std::optional<CabinetButton> focused_;
  bool refreshPending_ = false;
};

}  // namespace zorvani
