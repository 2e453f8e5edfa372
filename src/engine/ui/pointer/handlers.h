// Finding and calling the pointer handlers of a node.
#pragma once

#include "engine/async/error_reporting.h"
#include "engine/object/cached_cast.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace tidelark {

/// The nearest node, from `node` up, that has an enabled handler which passes the test.
template <class Handler, class Test>
Handle<Node> nearestWith(const Handle<Node>& node, Test test) {
    const auto passes = [&](const Ref<Component>& component) {
        auto* const handler = cachedCast<Handler>(component.get());
        return handler && component->isActiveAndEnabled() && test(*handler);
    };
    for (Node* at = node.get(); at; at = at->parentPointer())
        if (std::ranges::any_of(at->components(), passes)) return at;
    return {};
}

template <class Handler>
Handle<Node> nearestWith(const Handle<Node>& node) {
    return nearestWith<Handler>(node, [](Handler&) { return true; });
}

/// Calls every enabled handler of the node. Any of them may destroy it.
template <class Handler, class Event>
void sendTo(const Handle<Node>& node, void (Handler::*method)(const Event&), const Event& event) {
    for (std::size_t index = 0; node && index < node->components().size(); ++index) {
        const Ref<Component> component = node->components()[index];
        if (auto* const handler = cachedCast<Handler>(component.get()); handler && component->isActiveAndEnabled())
            runGuarded([&] { (handler->*method)(event); });
    }
}

} // namespace tidelark
