/*
 * Opens the print service's client library at run time and looks up the four functions the default
 * printer question uses, once per process. The table is handed out only when the library opened
 * and every name resolved; otherwise each call returns nullptr.
 */
#include "CupsLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace zorvani {
namespace {

// Stores the symbol's address in `into` and reports whether it was found, so a chain of calls with
// && stops at the first missing name.
template <typename Function>
bool Resolve(void* library, const char* name, Function& into) {
  into = reinterpret_cast<Function>(dlsym(library, name));
  return into != nullptr;
}

}  // namespace

const CupsLibrary* OpenCupsLibrary() {
  static std::once_flag once;
  static CupsLibrary cups;
  static bool usable = false;
  std::call_once(once, [] {
    // Stays loaded for the life of the program, as a linked library would.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    usable = Resolve(library, "cupsGetDefault2", cups.getDefault2) &&
             Resolve(library, "cupsGetNamedDest", cups.getNamedDest) &&
             Resolve(library, "cupsGetOption", cups.getOption) &&
             Resolve(library, "cupsFreeDests", cups.freeDests);
  });
  return usable ? &cups : nullptr;
}

}  // namespace zorvani
