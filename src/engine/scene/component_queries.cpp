/*
 * Carries out component searches: a Walk goes through the nodes of the search's scope and offers
 * each match to a callback. first() and all() share that walk and differ in the callback's answer,
 * which either ends it or lets it go on.
 */
#include "engine/scene/component_queries.h"

#include "engine/object/cached_cast.h"
#include "engine/scene/scenes.h"

namespace tidelark {
namespace {

/// What `match` finds, kept for each class of component as cachedCast does.
void* cachedMatch(void* (*match)(Component*), Component* component) {
    return castAnswers.apply(reinterpret_cast<const void*>(match), component, match);
}

/// Walks the search's scope and hands over each match; `found` returns true to end the walk.
template <class Found>
struct Walk {
    const ComponentSearch& search;
    Found found;

    // A node that is turned away hides its whole subtree, so on the way down each node's own flag
    // is enough.
    bool admits(const Node& node) const { return search.include == Include::Inactive || node.activeSelf(); }

    bool visit(const Node& node) {
        // The handle pairs the address that `match` returned, which can differ from the
        // component's own for a second base or an interface, with the component's lifetime.
        // ComponentSearch::typed casts that address back to the same class.
        for (const auto& component : node.components())
            if (void* match = cachedMatch(search.match, component.get());
                match && found(HandleBase(match, component.lifetime())))
                return true;
        return false;
    }

    bool descend(const Node& node) {
        // A node comes before its children, and a true result passes straight up through every
        // level to stop the walk.
        if (visit(node)) return true;
        for (const auto& child : node.childList())
            if (admits(*child) && descend(*child)) return true;
        return false;
    }

    void ascend() {
        for (const Node* node = search.root; node; node = node->parentPointer()) {
            // On the way up a node's own flag would not do, since an ancestor further up may be
            // switched off. The starting node counts even when inactive, and a node that is not
            // admitted is skipped without ending the climb.
            const bool admitted =
                node == search.root || search.include == Include::Inactive || node->activeInHierarchy();
            if (admitted && visit(*node)) return;
        }
    }

    void coverScenes() {
        for (const auto& scene : Scenes::all())
            for (const auto& root : scene->roots())
                if (admits(*root) && descend(*root)) return;
    }

    void run() {
        switch (search.scope) {
        case ComponentSearch::Scope::Node: visit(*search.root); break;
        case ComponentSearch::Scope::Children: descend(*search.root); break;
        case ComponentSearch::Scope::Parents: ascend(); break;
        case ComponentSearch::Scope::AllScenes: coverScenes(); break;
        }
    }
};

} // namespace

HandleBase ComponentSearch::first() const {
    HandleBase result;
    // The comma expression stores the match and then yields true, so the walk stops at the first
    // one. Without a match, `result` stays empty.
    Walk{*this, [&](HandleBase match) { return result = std::move(match), true; }}.run();
    return result;
}

std::vector<HandleBase> ComponentSearch::all() const {
    std::vector<HandleBase> result;
    Walk{*this, [&](HandleBase match) { return result.push_back(std::move(match)), false; }}.run();
    return result;
}

} // namespace tidelark
