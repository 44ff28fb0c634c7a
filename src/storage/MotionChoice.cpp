/*
 * Keeps the Reduce Motion choice as one truth value under [Display] in window.ini, loading the
 * section afresh on each recall and setting only that key on each remember.
 */
#include "MotionChoice.h"

#include "SettingsFile.h"

namespace zorvani {
namespace {

constexpr std::string_view kFileName = "window.ini";
constexpr std::string_view kSection = "Display";
constexpr std::string_view kReduceMotionKey = "ReduceMotion";

}  // namespace

bool RecallReduceMotion() {
  const std::optional<SettingsValue> value =
      SettingsFile(kFileName).ReadSection(kSection).Find(kReduceMotionKey);
  return value && value->Truth();
}

bool RememberReduceMotion(bool on) {
  return SettingsFile(kFileName).WriteSection(
      kSection, {{std::string(kReduceMotionKey), EncodeSettingsTruth(on)}});
}

}  // namespace zorvani
