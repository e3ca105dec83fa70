#include "platform/freed_memory.h"

#ifdef __GLIBC__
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

} // namespace vistrel
