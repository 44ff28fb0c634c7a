#pragma once
// The painted cabinet as accessible objects (AT-SPI on Linux): the view is a pane whose children
// are the meters and countdowns (static text holding label and number), the reel window (a 3 x 3
// table whose cells name their symbols), the four buttons (push buttons with a press action) and
// the announcement of a settled run. They read what CabinetAccessibility keeps.

namespace zorvani {

// Makes Qt build the cabinet's accessible objects for every CabinetView; once per program.
void InstallCabinetAccessibleFactory();

}  // namespace zorvani
