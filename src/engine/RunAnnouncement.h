#pragma once
// What a screen reader says once a reel run has settled: the lines that paid with their amounts,
// the screen pays, the Bell Pool, the free re-spins set going and the credits, in plain words
// ("Line 2: three Bells, 15 credits. Bell Pool: 50 credits. Credits 1,085.").

#include <string>

#include "ReelWindowEvaluation.h"
#include "RunReport.h"
#include "Symbols.h"

namespace zorvani {

// A symbol's name as spoken: "Triple Bar" for TripleBar.
std::string SpokenSymbolName(SymbolId symbol);

// A count of credits with a comma between thousands: "1,085", "-2,000".
std::string GroupedNumber(int64_t value);

// The paytable row a paying line matched, as spoken: "three Bells", "one Cherry", "any three Bars".
std::string SpokenLineWin(SymbolId first, SymbolId second, SymbolId third);

// The announcement of one settled run, from the reel window it stopped at and its report.
std::string RunAnnouncement(const ReelWindowSymbols& reelWindow, const RunReport& run);

}  // namespace zorvani
