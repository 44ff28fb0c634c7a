// The entry points of the statistics module (zorvani-statistics), the only symbols it exports.

#include <QtGlobal>
#include <type_traits>

#include "StatisticsPanel.h"
#include "StatisticsWindow.h"

extern "C" {

Q_DECL_EXPORT const char* zorvani_statistics_version() { return ZORVANI_MODULE_VERSION; }

Q_DECL_EXPORT zorvani::StatisticsPanel* zorvani_statistics_window(
    const zorvani::StatisticsSources& sources, QWidget* parent) {
  return new zorvani::StatisticsWindow(sources, parent);
}

}  // extern "C"

// The game calls them through these types: a change on one side only would not be seen by the
// linker.
static_assert(std::is_same_v<decltype(&zorvani_statistics_version), zorvani::StatisticsVersionEntry>);
static_assert(std::is_same_v<decltype(&zorvani_statistics_window), zorvani::StatisticsWindowEntry>);
