// libFuzzer target for the picture path: the JPEG decoder, and the skin's replacement files loaded
// and scaled for a screen. A broken rule of PictureChecks aborts, so that libFuzzer keeps the
// input. Built and run by scripts/fuzz-pictures.sh.

#include <cstdio>
#include <cstdlib>

#include "PictureChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = zorvani::fuzz::CheckPicture(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "*** picture rule broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
