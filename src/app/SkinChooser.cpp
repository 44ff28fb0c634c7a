#include "SkinChooser.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QProxyStyle>
#include <QUrl>
#include <map>

#include "SkinChoice.h"

namespace zorvani {
namespace {

// A player may keep more skins than a screen holds: the list scrolls in one column instead of
// spreading into columns past the screen's edge.
class ScrollingMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_Menu_Scrollable) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

SkinChooser::SkinChooser(std::string programDir, Messages& messages, QObject* parent)
    : QObject(parent), programDir_(std::move(programDir)), messages_(messages) {}

QMenu* SkinChooser::BuildMenu(QMenu* options) {
  menu_ = options->addMenu(QStringLiteral("S&kin"));
  auto* style = new ScrollingMenuStyle;
  style->setParent(menu_);
  menu_->setStyle(style);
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
    // The skin in use is where the list opens, however far down it stands: once the menu is up,
    // since showing it scrolls back to the top.
    if (skin.Name == skin_.Name) {
      QMetaObject::invokeMethod(
          choice, [menu = menu_, choice] { if (menu->isVisible()) menu->setActiveAction(choice); },
          Qt::QueuedConnection);
    }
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
