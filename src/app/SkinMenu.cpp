// Options > Skin: the skins the player can choose from, the change to another one while the game
// is idle, and the choice remembered across runs.

#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <map>

#include "GameAudio.h"
#include "MainWindow.h"
#include "SkinArtwork.h"
#include "SkinChoice.h"

namespace zorvani {

void MainWindow::BuildSkinMenu(QMenu* options) {
  skinMenu_ = options->addMenu(QStringLiteral("S&kin"));
  // Skins may be added while the game runs, so the list is read each time the menu opens.
  connect(skinMenu_, &QMenu::aboutToShow, this, [this] { ListSkins(); });
  ListSkins();
}

void MainWindow::ListSkins() {
  skinMenu_->clear();
  qDeleteAll(skinMenu_->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
  const std::vector<SkinEntry> skins =
      DiscoverSkins(DefaultSkinPlaces(identity_.ProgramDir.toStdString()));
  std::map<std::string, int> titles;
  for (const SkinEntry& skin : skins) ++titles[skin.Title];
  auto* group = new QActionGroup(skinMenu_);
  for (const SkinEntry& skin : skins) {
    QString caption = QString::fromStdString(skin.Title);
    if (titles[skin.Title] > 1 && !skin.Name.empty())
      caption += QStringLiteral(" (%1)").arg(QString::fromStdString(skin.Name));
    QAction* choice = skinMenu_->addAction(caption);
    choice->setCheckable(true);
    choice->setChecked(skin.Name == skin_.Name);
    choice->setData(QString::fromStdString(skin.Name));
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, name = skin.Name] { ApplySkin(name); });
  }
  skinMenu_->addSeparator();
  skinMenu_->addAction(QStringLiteral("&My Skins Folder..."), this,
                       [this] { openPlayerSkinFolder(); });
}

void MainWindow::openPlayerSkinFolder() {
  const SkinPlaces places = DefaultSkinPlaces(identity_.ProgramDir.toStdString());
  std::string error;
  if (!CreatePlayerSkinFolder(places, error)) {
    messages_.ShowInformation(error);
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(places.PlayerRoot)));
}

void MainWindow::ChooseStartupSkin() {
  skin_ = FindSkin(DiscoverSkins(DefaultSkinPlaces(identity_.ProgramDir.toStdString())),
                   RecallSkinChoice());
  ApplySkinIdentity();
  ListSkins();
}

void MainWindow::ApplySkinIdentity() {
  const SkinSettings settings = SettingsForSkin(skin_, identity_.ProgramDir.toStdString());
  identity_.SkinPrefix = QString::fromStdString(settings.SkinPrefix);
  identity_.GameTitle = QString::fromStdString(settings.GameTitle);
  setWindowTitle(identity_.GameTitle);
  manualAction_->setText(QStringLiteral("&") + identity_.GameTitle + QStringLiteral(" Manual"));
}

bool MainWindow::ApplySkin(const std::string& name) {
  if (machine_ && machine_->SpinInProgress()) {
    MarkCurrentSkin();  // the check mark stays on the skin in use
    return false;
  }
  skin_ = FindSkin(DiscoverSkins(DefaultSkinPlaces(identity_.ProgramDir.toStdString())), name);
  ApplySkinIdentity();
  // Fresh built-in pictures, then the skin's: nothing of the previous skin stays behind.
  SkinAssets fresh;
  LoadSkinArtwork(fresh, identity_.ProgramDir, QString::fromStdString(skin_.Dir),
                  identity_.SkinPrefix, messages_);
  // The rendered built-in pictures stay: they stand in only for pictures the skin left built in.
  fresh.SetRenderedArt(assets_->RenderedArtwork());
  *assets_ = std::move(fresh);
  PrepareCabinet(identity_.CabinetWidth, painter_->Density());
  painter_->PaintCabinet();
  audio_->SwitchSkin(skin_.Dir, identity_.SkinPrefix.toStdString());
  RememberSkinChoice(skin_.Name);
  MarkCurrentSkin();
  return true;
}

void MainWindow::MarkCurrentSkin() {
  // The actions stay: this may run inside one of their own triggered signals.
  for (QAction* action : skinMenu_->actions()) {
    if (action->isCheckable())
      action->setChecked(action->data().toString().toStdString() == skin_.Name);
  }
}

}  // namespace zorvani
