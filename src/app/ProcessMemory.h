#pragma once
// How the game's heap gives memory back to the system. Pictures come and go in bursts (a new
// cabinet size, a new skin, the rendered art arriving from its worker thread), and glibc's
// defaults would keep tens of megabytes of freed pictures resident for the life of the process.

namespace zorvani {

// Every block of 128 KiB or more is mapped on its own and unmapped when freed. glibc otherwise
// raises that threshold to the size of the largest block freed so far, after which cabinet-sized
// pictures come from the heap arenas and stay resident once freed. Call before anything starts
// threads or allocates pictures.
void ReturnLargeBlocksWhenFreed();

// Gives the free pages of every heap arena back to the system: after a burst of temporary
// allocations, such as rendering the built-in pictures on the worker thread.
void ReleaseFreeHeap();

}  // namespace zorvani
