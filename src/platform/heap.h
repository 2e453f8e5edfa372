// What the allocator knows about the heap.
#pragma once

#include <cstdint>

namespace tidelark {

std::int64_t heapBytesInUse();
/// Gives free pages back to the system.
void trimHeap();

} // namespace tidelark
