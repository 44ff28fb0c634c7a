/*
 * Opens web addresses through a replaceable opener and, when opening fails, shows an error box and
 * then an information message that points the player at the maker's site. Empty opener or
 * error-box arguments fall back to the desktop opener and a message box over the active window,
 * and the games-page entry goes through the same path.
 */
#include "WebLinks.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace zorvani {

namespace {

QString FromView(std::string_view text) {
  // The explicit length bounds the read, so the view needs no terminating null; the cast matches
  // the qsizetype length that fromUtf8 takes.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString VisitMakerText() {
  return QStringLiteral("Please visit ") + FromView(kMakerSiteName) + QStringLiteral(" at: ") +
         FromView(kMakerSite);
}

UrlOpener DesktopUrlOpener() {
  return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

ErrorBox MessageBoxError(QWidget* parent) {
  return [parent](const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Error"), text, QMessageBox::Ok);
  };
}

void OpenWebPage(const QString& address, Messages& messages, const ErrorBox& showError,
                 const UrlOpener& open) {
  const QUrl url(address);
  // A true result from the opener ends the call silently; only a refusal leads to the two boxes
  // below.
  if (open ? open(url) : DesktopUrlOpener()(url)) return;
  const QString error = FromView(kNoBrowserText);
  if (showError) {
    showError(error);
  } else {
    MessageBoxError(QApplication::activeWindow())(error);
  }
  // This runs after the error box has returned, so the player sees the two boxes one after the
  // other.
  messages.ShowInformation(VisitMakerText().toStdString());
}

QString GamesPageCaption() {
  return QStringLiteral("&") + FromView(kMakerSiteName) + QStringLiteral(" Games Page");
}

void OpenGamesPage(Messages& messages, const ErrorBox& showError, const UrlOpener& open) {
  OpenWebPage(FromView(kGamesPage), messages, showError, open);
}

}  // namespace zorvani
