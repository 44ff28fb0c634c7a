#include "WebLinks.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace zorvani {

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

UrlOpener& CurrentOpener() {
  static UrlOpener opener;
  return opener;
}

}  // namespace

QString VisitMakerText() {
  return QStringLiteral("Please visit ") + FromView(kMakerSiteName) + QStringLiteral(" at: ") +
         FromView(kMakerSite);
}

bool OpenUrl(const QString& address) {
  const QUrl url(address);
  if (const UrlOpener& opener = CurrentOpener()) return opener(url);
  return QDesktopServices::openUrl(url);
}

ScopedUrlOpener::ScopedUrlOpener(UrlOpener opener) : previous_(std::move(CurrentOpener())) {
  CurrentOpener() = std::move(opener);
}

ScopedUrlOpener::~ScopedUrlOpener() {
  CurrentOpener() = std::move(previous_);
}

ErrorBox MessageBoxError(QWidget* parent) {
  return [parent](const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Error"), text, QMessageBox::Ok);
  };
}

void OpenWebPage(const QString& address, Messages& messages, const ErrorBox& showError) {
  if (OpenUrl(address)) return;
  const QString error = FromView(kNoBrowserText);
  if (showError) {
    showError(error);
  } else {
    MessageBoxError(QApplication::activeWindow())(error);
  }
  messages.ShowInformation(VisitMakerText().toStdString());
}

QString GamesPageCaption() {
  return QStringLiteral("&") + FromView(kMakerSiteName) + QStringLiteral(" Games Page");
}

void OpenGamesPage(Messages& messages, const ErrorBox& showError) {
  OpenWebPage(FromView(kGamesPage), messages, showError);
}

}  // namespace zorvani
