#pragma once
// CHECK for the in-memory fuzz targets: a broken rule is printed with what was seen, then the
// process aborts, so that libFuzzer keeps the input. Define FUZZ_INVARIANT_NAME (e.g.
// "saved-game text") before including.

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void FailInvariant(const char* name, int line, const char* condition,
                                       const std::string& what) {
  std::fprintf(stderr, "\n*** %s invariant broken at line %d\n    %s\n    %s\n", name, line,
               condition, what.c_str());
  std::abort();
}

#define CHECK(condition, what)                                                        \
  do {                                                                                \
    if (!(condition)) FailInvariant(FUZZ_INVARIANT_NAME, __LINE__, #condition, (what)); \
  } while (false)
