/*
 * Finds the node that a path in the YAML means. findNode() settles the first segment from the file
 * it was written in and the node that reads it, and findBelow() walks down the rest. Both leave
 * the choice among nodes of one name to pick(), which fails when the best two rank equally.
 */
#include "tools/content/templates/draft.h"

#include "engine/describe/type.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace tidelark {
namespace {

using Nodes = std::vector<DraftNode*>;

int depthOf(const DraftNode* node) {
    return node ? 1 + depthOf(node->parent) : 0;
}

// Lifts the deeper node until both meet, and returns the depth of that ancestor, with the root at
// 1. Nodes of separate trees meet at null, which gives 0.
int commonDepth(const DraftNode* one, const DraftNode* other) {
    while (one != other) {
        if (depthOf(one) < depthOf(other)) std::swap(one, other);
        one = one->parent;
    }
    return depthOf(one);
}

/// The node named `name` with the highest rank.
DraftNode& pick(const Nodes& nodes, std::string_view name, const Yaml& written, auto rank) {
    Nodes matches;
    std::ranges::copy_if(nodes, std::back_inserter(matches), [&](auto* node) { return node->name == name; });
    if (matches.empty()) {
        std::vector<std::string> names;
        for (const DraftNode* node : nodes)
            if (std::ranges::find(names, node->name) == names.end()) names.push_back(node->name);
        written.failUnknown("node", name, names);
    }
    std::ranges::sort(matches, std::greater(), rank);
    if (matches.size() > 1 && rank(matches[0]) == rank(matches[1]))
        written.fail(fmt::format("'{}' could be {} or {}; write a path such as Parent/{}", name, matches[0]->path(),
                                 matches[1]->path(), name));
    return *matches[0];
}

std::string_view takeSegment(std::string_view& path) {
    const std::string_view segment = path.substr(0, path.find('/'));
    // The slash goes too, so `Row/Icon` leaves `Icon`. The last segment has none after it, hence
    // the min().
    path.remove_prefix(std::min(path.size(), segment.size() + 1));
    return segment;
}

} // namespace

std::string DraftComponent::fullName() const {
    return type->name + (label.empty() ? "" : "#" + label);
}

Nodes DraftNode::subtree() {
    Nodes nodes{this};
    for (const auto& child : children)
        if (!child->isSlot) std::ranges::copy(child->subtree(), std::back_inserter(nodes));
    return nodes;
}

std::string DraftNode::path() const {
    return !parent ? "root" : !parent->parent ? name : parent->path() + "/" + name;
}

DraftNode& Draft::findNode(std::string_view path, const Yaml& written, DraftNode& reader) const {
    // Found by the file's pointer, not its text, so two uses of one file can each have their own
    // root.
    const auto known = rootByOrigin.find(written.file);
    DraftNode& top = known == rootByOrigin.end() ? *root : *known->second;
    const std::string_view first = takeSegment(path);
    if (first == "root") return findBelow(top, path, written);
    if (first == "self") return findBelow(reader, path, written);
    // A root has no parent, so there `parent` is searched for as an ordinary name.
    if (first == "parent" && reader.parent) return findBelow(*reader.parent, path, written);
    // Nodes from the same file come first, then those that share the deepest ancestor with the
    // reader, then the shallowest. Within one file, for the reader `List/Row`, `List/Row/Icon`
    // shares depth 3 and beats `List/Icon` with 2.
    const auto rank = [&](const DraftNode* node) {
        return std::tuple(node->place.file == written.file, commonDepth(node, &reader), -depthOf(node));
    };
    return findBelow(pick(top.subtree(), first, written, rank), path, written);
}

DraftNode& findBelow(DraftNode& top, std::string_view path, const Yaml& written) {
    if (path.empty()) return top;
    Nodes below = top.subtree();
    // The subtree begins with `top`, which does not lie below itself.
    below.erase(below.begin());
    const std::string_view first = takeSegment(path);
    // The shallowest match is final: if it lacks the next segment the search fails, even when a
    // deeper node of that name has it.
    return findBelow(pick(below, first, written, [](const DraftNode* node) { return -depthOf(node); }), path, written);
}

} // namespace tidelark
