#pragma once
// Web pages opened in the system's web browser: the maker's games page from the main window, and
// the sponsor's pages from its window.

#include <QString>
#include <QUrl>
#include <functional>
#include <string_view>

#include "Messages.h"

class QWidget;

namespace zorvani {

// The maker's web site, its name as the player knows it, and its games page.
inline constexpr std::string_view kMakerSiteName = "Kestrelworks";
inline constexpr std::string_view kMakerSite = "https://www.kestrelworks.example/";
inline constexpr std::string_view kGamesPage = "https://www.kestrelworks.example/games/";

// The texts of the two boxes shown when no browser could be started.
inline constexpr std::string_view kNoBrowserText = "Could not find a web browser on your system!";
QString VisitMakerText();  // "Please visit Kestrelworks at: https://www.kestrelworks.example/"

// Asks the desktop to open an address with its "open" action; true when it says it did. Every
// caller is handed its opener, so that tests (or a kiosk build) can put another in its place.
using UrlOpener = std::function<bool(const QUrl& url)>;

// The desktop's opener, QDesktopServices::openUrl. Does not wait for the browser.
UrlOpener DesktopUrlOpener();

// Shows an error box with one OK button and returns when the player has closed it.
using ErrorBox = std::function<void(const QString& text)>;
// The real one: a critical QMessageBox over `parent`.
ErrorBox MessageBoxError(QWidget* parent);

// Opens `address` through `open` (the desktop's when empty); when that fails, shows the error box
// "Could not find a web browser on your system!", then the information box VisitMakerText()
// through `messages`, and returns: the game goes on. An empty `showError` is MessageBoxError over
// the active window.
void OpenWebPage(const QString& address, Messages& messages, const ErrorBox& showError = {},
                 const UrlOpener& open = {});

// The main window's pieces.
// The "&Help" entry for the games page: "&" + the site's name + " Games Page".
QString GamesPageCaption();
// The games-page entry's action and the emblem click's (the caller has checked that the click
// is on the emblem and the game is idle): OpenWebPage(GamesPage).
void OpenGamesPage(Messages& messages, const ErrorBox& showError = {}, const UrlOpener& open = {});

}  // namespace zorvani
