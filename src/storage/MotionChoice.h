#pragma once
// Options > Reduce Motion, remembered across runs in window.ini beside the window's place
// ("[Display] ReduceMotion=true"): nothing flashes while it is on.

namespace zorvani {

// False when nothing is remembered (or the value is not a truth).
bool RecallReduceMotion();

// False when it could not be written: the choice then only lasts for this run.
bool RememberReduceMotion(bool on);

}  // namespace zorvani
