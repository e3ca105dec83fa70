#include "platform/freed_memory.h"

// <malloc.h> brings the C library's own defines (__GLIBC__) with it, so it comes first.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace vistrel {

void returnFreedMemory() {
#ifdef __GLIBC__
    // After a large block is freed, glibc serves later allocations of that size from its heap
    // and keeps their pages when they are freed; trimming returns every whole free page.
    malloc_trim(0);
#endif
}

void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

} // namespace vistrel
