/*
 * Replaces the global operator new so that each thread tallies its own allocations; freeing never
 * lowers the count.
 */
#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

std::size_t tidelark::allocationsOnThisThread() {
    return allocations;
}

// The sanitizer brings its own, and its figures would mean nothing.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhaustion here, so zero bytes become one.
    if (void* const memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
