#pragma once
// The skin the player chose under Options > Skin, remembered across runs in skin.ini
// ("[Skin] Name=<folder name>", empty for the built-in skin), apart from the saved games.

#include <string>

#include "Messages.h"

namespace zorvani {

// The name remembered; empty when none is (or it is not text).
std::string RecallSkinChoice();

// False when it could not be written, after telling the player why: the choice then only lasts
// for this run.
bool RememberSkinChoice(const std::string& name, Messages& messages);

}  // namespace zorvani
