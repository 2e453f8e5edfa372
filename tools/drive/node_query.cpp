/*
 * Resolves slash-separated queries against the node trees of the loaded scenes. A query is split
 * into segments, and each segment searches only below the matches of the one before. The same
 * search serves the explanation of a failure, run again with switched-off nodes let in.
 */
#include "tools/drive/node_query.h"

#include "engine/scene/scenes.h"
#include "engine/strings/strings.h"
#include "tools/common/spelling.h"

#include <fmt/format.h>

#include <algorithm>

namespace tidelark {
namespace {

using Nodes = std::vector<Handle<Node>>;

struct Segment {
    std::string name;
    std::optional<int> index;

    // "Row[2]" gives the name "Row" and index 2. Where the brackets hold no number, the whole text
    // stays the name.
    explicit Segment(std::string_view text) {
        const std::size_t bracket = text.ends_with(']') ? text.rfind('[') : text.npos;
        if (bracket != text.npos) index = parseInt(text.substr(bracket + 1, text.size() - bracket - 2));
        name = index ? text.substr(0, bracket) : text;
    }
};

void collect(const Handle<Node>& node, const std::string& name, Include include, Nodes& found) {
    if (include == Include::ActiveOnly && !node->activeSelf()) return;
    // Matches can nest, so one node may be reached from several starting points; it must count
    // once, or the indices would shift.
    if (node->name == name && std::ranges::count(found, node) == 0) found.push_back(node);
    for (const Ref<Node>& child : node->childList()) collect(child, name, include, found);
}

Nodes search(std::span<const std::string> segments, Nodes within, Include include) {
    Nodes found = within;
    for (const std::string& text : segments) {
        const Segment segment(text);
        found.clear();
        for (const Handle<Node>& node : within) collect(node, segment.name, include, found);
        // The index starts at 0 and counts the matches under all parents together: "Row[2]" is the
        // third Row found. One out of range, even negative, matches nothing.
        if (segment.index) found = std::size_t(*segment.index) < found.size() ? Nodes{found[*segment.index]} : Nodes{};

        within.clear();
        for (const Handle<Node>& node : found) std::ranges::copy(node->children(), std::back_inserter(within));
    }
    return found;
}

Nodes search(const std::string& query, Include include) {
    const std::vector<std::string> segments = split(query, '/');
    Nodes allRoots;
    Nodes sceneRoots;
    for (const Handle<Scene>& scene : Scenes::all()) {
        std::ranges::copy(scene->roots(), std::back_inserter(allRoots));
        if (scene->name == segments.at(0)) std::ranges::copy(scene->roots(), std::back_inserter(sceneRoots));
    }
    if (sceneRoots.empty()) return search(segments, allRoots, include);
    // For a query that is only a scene's name no segment is left, and these roots are themselves
    // the result, so inactive ones must go here.
    if (include == Include::ActiveOnly) std::erase_if(sceneRoots, [](const auto& root) { return !root->activeSelf(); });
    return search(std::span(segments).subspan(1), sceneRoots, include);
}

void collectNames(const Node& node, std::vector<std::string>& names) {
    names.push_back(node.name);
    for (const Ref<Node>& child : node.childList()) collectNames(*child, names);
}

} // namespace

std::vector<Handle<Node>> findNodes(const std::string& query) {
    return search(query, Include::ActiveOnly);
}

std::string explainMissingNode(const std::string& query) {
    // Climbs from each match to the nearest node that is itself switched off, which may be an
    // ancestor.
    for (Handle<Node> node : search(query, Include::Inactive)) {
        while (node && node->activeSelf()) node = node->parent();
        if (node) return fmt::format("{} is switched off", fullPath(*node));
    }

    std::vector<std::string> names;
    for (const Handle<Scene>& scene : Scenes::all()) {
        names.push_back(scene->name);
        for (const Handle<Node>& root : scene->roots()) collectNames(*root, names);
    }
    // Reports the first name that exists nowhere. If all exist, the nesting or an index is what
    // fails to match.
    for (const std::string& text : split(query, '/')) {
        const std::string name = Segment(text).name;
        if (std::ranges::count(names, name) == 0)
            return fmt::format("no node is named {}{}", name, suggestion(name, names));
    }
    return fmt::format("no node matches {}", query);
}

std::string fullPath(const Node& node) {
    const std::string path = node.path();
    const std::string& scene = node.scene()->name;
    return node.root()->name == scene ? path : scene + "/" + path;
}

} // namespace tidelark
