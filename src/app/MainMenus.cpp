#include "MainMenus.h"

#include <QMenuBar>
#include <optional>
#include <vector>

#include "SponsorWindow.h"
#include "WebLinks.h"

namespace zorvani {
namespace {

// Where an entry stands: in a menu, on the bar itself, or only on the window (keys that work in
// full screen too, where the bar is hidden).
enum class Place { File, Options, Bar, Help, WindowOnly };

enum Flags : unsigned {
  kPlain = 0,
  kCheckable = 1u << 0,
  kStartsChecked = 1u << 1,
  kWaitsForSpin = 1u << 2,  // replaces the game in play: waits until a spin has ended
  kWindowWide = 1u << 3,    // also an action of the window, for full screen
  kFullScreenOnly = 1u << 4,
};

struct MenuEntry {
  Place place;
  QString caption;
  std::optional<MenuCommand> command;  // none: a separator
  QKeySequence key;
  unsigned flags = kPlain;
};

// New Game has no key: it throws the game in play away without asking. Fixed keys rather than
// the platform's standard ones, which differ from desktop to desktop (some have none for Quit):
// the manual's table names them.
std::vector<MenuEntry> MenuTable() {
  using C = MenuCommand;
  return {
      {Place::File, QStringLiteral("&New Game"), C::NewGame, {}, kWaitsForSpin},
      {Place::File, {}, {}, {}},
      {Place::File, QStringLiteral("&Open Game"), C::OpenGame, QKeySequence(Qt::CTRL | Qt::Key_O),
       kWaitsForSpin | kWindowWide},
      {Place::File, QStringLiteral("&Save Game"), C::SaveGame, QKeySequence(Qt::CTRL | Qt::Key_S),
       kWaitsForSpin | kWindowWide},
      {Place::File, {}, {}, {}},
      {Place::File, QStringLiteral("E&xit"), C::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q),
       kWindowWide},
      {Place::Options, QStringLiteral("&Sound"), C::Sound, {}, kCheckable | kStartsChecked},
      {Place::Options, QStringLiteral("&Music"), C::Music, {}, kCheckable | kStartsChecked},
      {Place::Options, {}, {}, {}},
      {Place::Options, QStringLiteral("&Full Screen"), C::FullScreen, QKeySequence(Qt::Key_F11),
       kCheckable | kWindowWide},
      {Place::Options, QStringLiteral("&Reduce Motion"), C::ReduceMotion, {}, kCheckable},
      {Place::Options, {}, {}, {}},
      {Place::WindowOnly, QStringLiteral("Leave Full Screen"), C::LeaveFullScreen,
       QKeySequence(Qt::Key_Escape), kFullScreenOnly},
      {Place::WindowOnly, QStringLiteral("Menu (in full screen)"), C::FullScreenMenu,
       QKeySequence(Qt::Key_F10), kFullScreenOnly},
      {Place::Bar, QStringLiteral("&Borrow"), C::Borrow, {}, kWaitsForSpin},
      {Place::Bar, QStringLiteral("&Payoffs"), C::Payoffs, {}},
      {Place::Bar, QStringLiteral("&Statistics"), C::Statistics, {}},
      {Place::Bar, QString::fromUtf16(kInkfernCaption), C::Sponsor, {}},
      {Place::Help, QStringLiteral("&Version"), C::Version, {}},
      {Place::Help, {}, {}, {}},
      {Place::Help, QStringLiteral("&Zorvani Manual"), C::Manual, {}},
      {Place::Help, {}, {}, {}},
      {Place::Help, GamesPageCaption(), C::GamesPage, {}},
      {Place::Help, QStringLiteral("&Company Information"), C::CompanyInfo, {}},
  };
}

// The colour between `from` and `to` at `share` of the way to `to`.
QColor Between(const QColor& from, const QColor& to, double share) {
  auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

}  // namespace

void MainMenus::KeepGreyedLegible(QMenu* menu) {
  // A pop-up menu takes the desktop's palette, whose greyed text may stand out from the menu by
  // less than 3:1; three fifths of the way from the background to the text stays well above it.
  QPalette palette = menu->palette();
  const QColor greyed = Between(palette.color(QPalette::Active, QPalette::Window),
                                palette.color(QPalette::Active, QPalette::WindowText), 0.6);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(QPalette::Disabled, role, greyed);
  menu->setPalette(palette);
}

MainMenus::MainMenus(QMainWindow& window) : QObject(&window), window_(window) {
  QMenuBar* bar = window.menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  options_ = bar->addMenu(QStringLiteral("&Options"));
  // The bar's own entries stand between Options and Help.
  QMenu* help = new QMenu(QStringLiteral("&Help"), bar);
  auto addTo = [&](Place place, QAction* action) {
    switch (place) {
      case Place::File:
        file->addAction(action);
        break;
      case Place::Options:
        options_->addAction(action);
        break;
      case Place::Bar:
        bar->addAction(action);
        break;
      case Place::Help:
        help->addAction(action);
        break;
      case Place::WindowOnly:
        break;
    }
  };
  for (const MenuEntry& entry : MenuTable()) {
    if (!entry.command) {
      (entry.place == Place::File ? file : entry.place == Place::Options ? options_ : help)
          ->addSeparator();
      continue;
    }
    auto* action = new QAction(entry.caption, &window);
    action->setShortcut(entry.key);
    action->setCheckable(entry.flags & kCheckable);
    action->setChecked(entry.flags & kStartsChecked);
    if (entry.flags & kWaitsForSpin) waitingForSpin_.push_back(action);
    if (entry.flags & kFullScreenOnly) action->setEnabled(false);
    if (entry.flags & (kWindowWide | kFullScreenOnly)) window.addAction(action);
    const MenuCommand command = *entry.command;
    connect(action, &QAction::triggered, this,
            [this, command](bool checked) { emit triggered(command, checked); });
    actions_[command] = action;
    addTo(entry.place, action);
  }
  bar->addMenu(help);
  for (QMenu* menu : {file, options_, help}) KeepGreyedLegible(menu);
}

void MainMenus::SetIdle(bool idle) {
  for (QAction* action : waitingForSpin_) action->setEnabled(idle);
}

void MainMenus::AddWaitingForSpin(QAction* action) {
  waitingForSpin_.push_back(action);
}

void MainMenus::ShowFullScreen(bool on) {
  actions_.at(MenuCommand::FullScreen)->setChecked(on);
  actions_.at(MenuCommand::LeaveFullScreen)->setEnabled(on);
  actions_.at(MenuCommand::FullScreenMenu)->setEnabled(on);
}

void MainMenus::SetGameTitle(const QString& title) {
  actions_.at(MenuCommand::Manual)->setText(QStringLiteral("&") + title +
                                            QStringLiteral(" Manual"));
}

void MainMenus::PopUp(QPoint at) {
  QMenu popup(&window_);
  popup.addActions(window_.menuBar()->actions());
  popup.exec(at);
}

}  // namespace zorvani
