#include "ProcessMemory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorvani {

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // Setting the threshold also fixes it: glibc stops moving it (and the trim threshold) about.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ReleaseFreeHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace zorvani
