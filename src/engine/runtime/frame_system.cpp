/*
 * Keeps one table of the functions that FrameSystem objects register, sorted by phase and then by
 * order. A run picks out the steps of one phase, while shutting down goes through the whole table
 * in that same order.
 */
#include "engine/runtime/frame_system.h"

#include "engine/async/error_reporting.h"

#include <algorithm>
#include <vector>

namespace tidelark {
namespace {

struct Entry {
    FramePhase phase;
    int order;
    FrameSystem::Function step;
    FrameSystem::Function shutDown;
};

// Being local to the function, the table is built on first use, so it exists whichever source file
// registers first.
std::vector<Entry>& entries() {
    // Process-wide: filled as the program loads, the same for every game.
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

FrameSystem::FrameSystem(FramePhase phase, Function step, Function shutDown, int order) {
    const auto position = [](const Entry& entry) { return std::pair(entry.phase, entry.order); };
    const Entry entry{phase, order, step, shutDown};
    // The upper bound places an entry behind its equals, so ties run in the order they were
    // registered.
    entries().insert(std::ranges::upper_bound(entries(), position(entry), {}, position), entry);
}

void FrameSystem::run(FramePhase phase) {
    for (const auto& entry : entries())
        if (entry.phase == phase && entry.step) runGuarded(entry.step);
}

void FrameSystem::shutDownAll() {
    for (const auto& entry : entries())
        if (entry.shutDown) runGuarded(entry.shutDown);
}

} // namespace tidelark
