#include "SkinChooser.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QUrl>
#include <map>

#include "SkinChoice.h"

namespace zorvani {

SkinChooser::SkinChooser(std::string programDir, Messages& messages, QObject* parent)
    : QObject(parent), programDir_(std::move(programDir)), messages_(messages) {}

QMenu* SkinChooser::BuildMenu(QMenu* options) {
  menu_ = options->addMenu(QStringLiteral("S&kin"));
  connect(menu_, &QMenu::aboutToShow, this, &SkinChooser::ListSkins);
  ListSkins();
  return menu_;
}

void SkinChooser::ListSkins() {
  if (menu_ == nullptr) return;
  menu_->clear();
  qDeleteAll(menu_->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
  const std::vector<SkinEntry> skins = DiscoverSkins(DefaultSkinPlaces(programDir_));
  std::map<std::string, int> titles;
  for (const SkinEntry& skin : skins) ++titles[skin.Title];
  auto* group = new QActionGroup(menu_);
  for (const SkinEntry& skin : skins) {
    QString caption = QString::fromStdString(skin.Title);
    if (titles[skin.Title] > 1 && !skin.Name.empty())
      caption += QStringLiteral(" (%1)").arg(QString::fromStdString(skin.Name));
    QAction* choice = menu_->addAction(caption);
    choice->setCheckable(true);
    choice->setChecked(skin.Name == skin_.Name);
    choice->setData(QString::fromStdString(skin.Name));
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, name = skin.Name] { emit skinPicked(name); });
  }
  menu_->addSeparator();
  menu_->addAction(QStringLiteral("&My Skins Folder..."), this,
                   &SkinChooser::OpenPlayerSkinFolder);
}

void SkinChooser::OpenPlayerSkinFolder() {
  const SkinPlaces places = DefaultSkinPlaces(programDir_);
  std::string error;
  if (!CreatePlayerSkinFolder(places, error)) {
    messages_.ShowInformation(error);
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(places.PlayerRoot)));
}

void SkinChooser::Take(const std::string& name) {
  skin_ = FindSkin(DiscoverSkins(DefaultSkinPlaces(programDir_)), name);
  settings_ = SettingsForSkin(skin_, programDir_);
  if (!settings_.Problem.empty()) messages_.ShowInformation(settings_.Problem);
}

void SkinChooser::ChooseStartupSkin() {
  Take(RecallSkinChoice());
  ListSkins();
}

void SkinChooser::Choose(const std::string& name) {
  Take(name);
  RememberSkinChoice(skin_.Name, messages_);
  MarkCurrent();
}

void SkinChooser::MarkCurrent() {
  // The actions stay: this may run inside one of their own triggered signals.
  for (QAction* action : menu_->actions()) {
    if (action->isCheckable())
      action->setChecked(action->data().toString().toStdString() == skin_.Name);
  }
}

}  // namespace zorvani
