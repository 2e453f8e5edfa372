/*
 * Reads glibc's allocator totals and asks it to release unused memory.
 */
#include "platform/heap.h"

#include <malloc.h>

namespace tidelark {

std::int64_t heapBytesInUse() {
    const auto usage = mallinfo2();
    // hblkhd counts large blocks that malloc maps separately, outside uordblks.
    return std::int64_t(usage.uordblks + usage.hblkhd);
}

void trimHeap() {
    malloc_trim(0);
}

} // namespace tidelark
