#pragma once
// The print service's client library, opened the first time the default printer is asked for
// rather than linked into the program: it brings about fifteen libraries (TLS, Kerberos, Avahi)
// that would otherwise be loaded, relocated and kept resident at every start of the game.

#include <cups/cups.h>

namespace zorvani {

struct CupsLibrary {
  decltype(&cupsGetDefault2) getDefault2 = nullptr;
  decltype(&cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&cupsGetOption) getOption = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
};

// The library's functions, or nullptr when libcups cannot be opened (then there is no printer).
// Safe to call from any thread; opens the library once.
const CupsLibrary* OpenCupsLibrary();

}  // namespace zorvani
