// The room that the players' records of a transaction take: handed out by bumping a pointer and let go of all at once
// when nothing made in it is held any more, which is once a command's players are gone, after its commit or undo. Node
// by node, parsing a record, copying its player and freeing both was a third of the server's time.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace tidelark::server {

class RecordArena final : public std::pmr::memory_resource {
public:
    /// Keeps everything handed out valid while it lives: whatever holds values made in the arena holds one.
    class Lease {
    public:
        explicit Lease(RecordArena& arena) : _arena(&arena) { ++_arena->_holders; }
        Lease(const Lease& other) : Lease(*other._arena) {}
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            if (--_arena->_holders == 0) _arena->release();
        }

        std::pmr::memory_resource* room() const { return _arena; }

    private:
        RecordArena* _arena;
    };

    RecordArena() = default;
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;
    ~RecordArena() override;

    Lease lease() { return Lease(*this); }

    /// Bytes handed out since the last release.
    std::size_t used() const { return _used; }
    /// Of the blocks kept, which stay for the transactions that follow.
    std::size_t blocks() const { return _blocks.size(); }
    std::size_t releases() const { return _releases; }

private:
    struct Block {
        std::byte* start;
        std::size_t size;
        std::size_t used;
    };
    std::vector<Block> _blocks;
    /// Under the address sanitizer, each allocation is a block of its own, found by what was handed out.
    std::unordered_map<const void*, Block> _apart;
    /// The first block that may have room: those before it had none.
    std::size_t _current = 0;
    std::size_t _used = 0;
    std::size_t _holders = 0;
    std::size_t _releases = 0;

    /// Everything handed out is invalid from here on.
    void release();
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    /// Let go of at the release, all at once; under the address sanitizer at once, as the heap would.
    void do_deallocate(void* memory, std::size_t, std::size_t) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
    void drop(std::size_t keep);
};

} // namespace tidelark::server
