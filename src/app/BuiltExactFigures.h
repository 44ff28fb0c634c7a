#pragma once
// The game's exact-return figures for every allowed bet, worked out when the program was built
// (the source is written by tools/exacttable).

#include <vector>

#include "ExactReturn.h"

namespace zorvani {

std::vector<ExactFigures> BuiltExactFigures();

}  // namespace zorvani
