// Libraries at the statistics module's place that the game must refuse: one left from another
// version of the game (STATISTICS_FIXTURE_VERSION), and one without the module's entry points.

#include <QtGlobal>

#include "StatisticsPanel.h"

extern "C" {

#ifdef STATISTICS_FIXTURE_VERSION
Q_DECL_EXPORT const char* zorvani_statistics_version() { return STATISTICS_FIXTURE_VERSION; }

// Never called: the version is looked at first.
Q_DECL_EXPORT zorvani::StatisticsPanel* zorvani_statistics_window(const zorvani::StatisticsSources&,
                                                                  QWidget*) {
  qFatal("the window of a module from another version was asked for");
}
#else
Q_DECL_EXPORT int zorvani_something_else() { return 1; }
#endif

}  // extern "C"
