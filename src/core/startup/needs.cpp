/*
 * Keeps a table from each described type to the members it named in NEEDS, and walks a live object
 * or a node tree to fill those members. Registration only appends to the table, and handing over
 * only reads it.
 */
#include "core/startup/needs.h"

#include "engine/describe/type.h"
#include "engine/scene/node.h"

#include <unordered_map>

namespace tidelark {
namespace {

struct Need {
    size_t offset;
    void (*handOver)(void* member);
};

// Process-wide: filled as the program loads, the same for every game.
std::unordered_map<const Type*, std::vector<Need>>& needsByType() {
    // Built on first use, so it exists however early a type registers, and never destroyed.
    static auto& needs = *new std::unordered_map<const Type*, std::vector<Need>>;
    return needs;
}

} // namespace

void detail::addNeed(Type& type, size_t offset, void (*handOver)(void* member)) {
    needsByType()[&type].push_back({offset, handOver});
}

void handOverNeeds(Object& object) {
    const auto& needs = needsByType();
    const Instance instance = Type::instanceOf(object);
    auto* address = static_cast<char*>(instance.address);
    // Each offset counts from the class that declared the member, so the address moves to the base
    // part before the type does.
    for (const Type* type = instance.type; type; address += type->baseOffset, type = type->base)
        if (const auto found = needs.find(type); found != needs.end())
            for (const Need& need : found->second) need.handOver(address + need.offset);
}

void handOverNeeds(const Node& root) {
    for (const auto& component : root.components()) handOverNeeds(*component);
    for (const auto& child : root.children()) handOverNeeds(*child);
}

} // namespace tidelark
