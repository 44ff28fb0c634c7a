#pragma once
// What the simulator prints.

#include <string>

#include "ExactReturn.h"
#include "Simulation.h"

namespace zorvani::sim {

std::string FormatTotals(const SimTotals& totals, double seconds);
// One line beginning "exact return".
std::string FormatExact(const ExactFigures& figures);

}  // namespace zorvani::sim
