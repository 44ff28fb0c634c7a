/*
 * Keeps the one key Name in section Skin of skin.ini. Each call builds a fresh SettingsFile, so
 * the path follows the environment as it is at that moment.
 */
#include "SkinChoice.h"

#include "SettingsFile.h"

namespace zorvani {
namespace {

constexpr std::string_view kFileName = "skin.ini";
constexpr std::string_view kSection = "Skin";
constexpr std::string_view kNameKey = "Name";

}  // namespace

std::string RecallSkinChoice() {
  const std::optional<SettingsValue> name =
      SettingsFile(kFileName).ReadSection(kSection).Find(kNameKey);
  // A value that is not text, such as a point, reads as empty, which means the built-in skin.
  return name ? name->Text() : std::string();
}

bool RememberSkinChoice(const std::string& name, Messages& messages) {
  return SettingsFile(kFileName).WriteSection(
      kSection, {{std::string(kNameKey), EncodeSettingsText(name)}}, messages);
}

}  // namespace zorvani
