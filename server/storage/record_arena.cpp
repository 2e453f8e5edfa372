#include "server/storage/record_arena.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace tidelark::server {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDELARK_RECORD_ARENA_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TIDELARK_RECORD_ARENA_SANITIZED)
/// Each allocation a block of its own, freed when it is let go of and the rest at the release: a value used after
/// either, or past its end, is a report.
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

/// A command's records, parsed and copied, take some 100 kB; a block more is taken only when one is full.
constexpr std::size_t BLOCK = 256 * 1024;
constexpr std::size_t KEPT_BLOCKS = 1;
constexpr std::align_val_t BLOCK_ALIGNMENT{alignof(std::max_align_t)};

/// Where in a block an allocation of that alignment may start after `used`: its address is aligned, not its offset,
/// since the block itself is aligned only as far as BLOCK_ALIGNMENT.
std::size_t alignedOffset(const std::byte* block, std::size_t used, std::size_t alignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return ((address + used + alignment - 1) & ~(alignment - 1)) - address;
}

} // namespace

RecordArena::~RecordArena() {
    drop(0);
}

void RecordArena::release() {
    _current = 0;
    _used = 0;
    ++_releases;
    drop(SANITIZED ? 0 : KEPT_BLOCKS);
}

void* RecordArena::do_allocate(std::size_t bytes, std::size_t alignment) {
    // Room for the alignment that a block's own does not give.
    const std::size_t slack = alignment > alignof(std::max_align_t) ? alignment : 0;
    if (SANITIZED) {
        const auto size = std::max<std::size_t>(bytes, 1) + slack;
        auto* start = static_cast<std::byte*>(::operator new(size, BLOCK_ALIGNMENT));
        auto* memory = start + alignedOffset(start, 0, alignment);
        _apart.emplace(memory, Block{start, size, bytes});
        _used += bytes;
        return memory;
    }
    for (; _current < _blocks.size(); ++_current) {
        auto& block = _blocks[_current];
        const auto start = alignedOffset(block.start, block.used, alignment);
        if (start + bytes <= block.size) {
            block.used = start + bytes;
            _used += bytes;
            return block.start + start;
        }
    }
    const auto size = std::max(BLOCK, bytes + slack);
    auto* start = static_cast<std::byte*>(::operator new(size, BLOCK_ALIGNMENT));
    // Every block kept had no room, so the new one is the current from here on.
    _blocks.push_back({start, size, 0});
    _current = _blocks.size() - 1;
    auto& block = _blocks.back();
    const auto offset = alignedOffset(start, 0, alignment);
    block.used = offset + bytes;
    _used += bytes;
    return start + offset;
}

void RecordArena::do_deallocate(void* memory, std::size_t, std::size_t) {
    if (!SANITIZED) return;
    const auto found = _apart.find(memory);
    // Not this arena's, or let go of twice: the sanitizer tells which.
    if (found == _apart.end()) return ::operator delete(memory, BLOCK_ALIGNMENT);
    ::operator delete(found->second.start, BLOCK_ALIGNMENT);
    _apart.erase(found);
}

void RecordArena::drop(std::size_t keep) {
    for (const auto& [memory, block] : _apart) ::operator delete(block.start, BLOCK_ALIGNMENT);
    _apart.clear();
    for (std::size_t index = keep; index < _blocks.size(); ++index)
        ::operator delete(_blocks[index].start, BLOCK_ALIGNMENT);
    _blocks.resize(std::min(keep, _blocks.size()));
    for (auto& block : _blocks) block.used = 0;
}

} // namespace tidelark::server
