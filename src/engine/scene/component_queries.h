// Finding components by class, base class or interface, in hierarchy order. A search that finds nothing gives an
// empty handle. Nodes and components both have these members.
#pragma once

#include "engine/object/object.h"

#include <vector>

namespace tidelark {

class Component;
class Node;

/// The node that a search starts from is always looked at.
enum class Include { ActiveOnly, Inactive };

/// The untyped search behind the queries.
struct ComponentSearch {
    enum class Scope { Node, Children, Parents, AllScenes };

    const Node* root;
    Scope scope;
    Include include;
    void* (*match)(Component*);

    HandleBase first() const;
    std::vector<HandleBase> all() const;

    template <class T>
    static void* matching(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static Handle<T> typed(const HandleBase& found) {
        return {static_cast<T*>(found.address()), found.lifetime()};
    }
    template <class T>
    static Handle<T> firstOf(const Node* root, Scope scope, Include include) {
        return typed<T>(ComponentSearch{root, scope, include, &matching<T>}.first());
    }
    template <class T>
    static std::vector<Handle<T>> allOf(const Node* root, Scope scope, Include include) {
        std::vector<Handle<T>> result;
        for (const auto& found : ComponentSearch{root, scope, include, &matching<T>}.all())
            result.push_back(typed<T>(found));
        return result;
    }
};

template <class Self>
class ComponentQueries {
    using Scope = ComponentSearch::Scope;
    const Node* searchRoot() const { return &static_cast<const Self*>(this)->queryRoot(); }

public:
    template <class T>
    Handle<T> getComponent() const {
        return ComponentSearch::firstOf<T>(searchRoot(), Scope::Node, Include::Inactive);
    }
    template <class T>
    std::vector<Handle<T>> getComponents() const {
        return ComponentSearch::allOf<T>(searchRoot(), Scope::Node, Include::Inactive);
    }
    /// On this node or below it.
    template <class T>
    Handle<T> getComponentInChildren(Include include = Include::ActiveOnly) const {
        return ComponentSearch::firstOf<T>(searchRoot(), Scope::Children, include);
    }
    template <class T>
    std::vector<Handle<T>> getComponentsInChildren(Include include = Include::ActiveOnly) const {
        return ComponentSearch::allOf<T>(searchRoot(), Scope::Children, include);
    }
    /// On this node or above it, nearest first.
    template <class T>
    Handle<T> getComponentInParent(Include include = Include::Inactive) const {
        return ComponentSearch::firstOf<T>(searchRoot(), Scope::Parents, include);
    }
    template <class T>
    std::vector<Handle<T>> getComponentsInParent(Include include = Include::Inactive) const {
        return ComponentSearch::allOf<T>(searchRoot(), Scope::Parents, include);
    }
};

/// In all loaded scenes.
template <class T>
Handle<T> findComponent(Include include = Include::ActiveOnly) {
    return ComponentSearch::firstOf<T>(nullptr, ComponentSearch::Scope::AllScenes, include);
}
template <class T>
std::vector<Handle<T>> findComponents(Include include = Include::ActiveOnly) {
    return ComponentSearch::allOf<T>(nullptr, ComponentSearch::Scope::AllScenes, include);
}

} // namespace tidelark
