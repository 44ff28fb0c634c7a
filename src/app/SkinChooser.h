#pragma once
// Options > Skin: the skins the player can choose from (read afresh each time the menu opens, so
// skins added while the game runs show), the one in use with its title and file prefix, and the
// choice remembered across runs.

#include <QMenu>
#include <QObject>
#include <string>

#include "Messages.h"
#include "SkinCatalog.h"
#include "SkinSettings.h"

namespace zorvani {

class SkinChooser : public QObject {
  Q_OBJECT

 public:
  // `programDir`: the program's folder, with its trailing separator.
  SkinChooser(std::string programDir, Messages& messages, QObject* parent = nullptr);

  // Adds the Skin sub-menu to `options`.
  QMenu* BuildMenu(QMenu* options);
  // Takes the skin chosen last time (the built-in skin when it is gone).
  void ChooseStartupSkin();
  // Takes the skin whose folder is called `name` (empty: the built-in skin) and remembers it for
  // the next start.
  void Choose(const std::string& name);
  // The check mark on the skin in use.
  void MarkCurrent();

  const SkinEntry& Current() const { return skin_; }
  // The title and file prefix the skin in use gives the game.
  const SkinSettings& Settings() const { return settings_; }
  QMenu* Menu() const { return menu_; }

 signals:
  // The player picked a skin in the menu.
  void skinPicked(const std::string& name);

 private:
  void ListSkins();
  void OpenPlayerSkinFolder();
  void Take(const std::string& name);

  std::string programDir_;
  Messages& messages_;
  QMenu* menu_ = nullptr;
  SkinEntry skin_;
  SkinSettings settings_;
};

}  // namespace zorvani
