/*
 * Collects layout groups and content fitters once, at creation, by walking down the nodes, and
 * starts a countdown to its own disabling each time it is enabled. Components added below it later
 * are not in the lists.
 */
#include "ui_toolkit/layout/layout_disabler.h"

#include "engine/describe/describe.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(LayoutDisablerIgnore, Component) {
    FIELD(includeChildren);
}

DESCRIBE(LayoutDisabler, Component) {
    FIELDS(waitFrames, ignoreObjectsAndChildren);
    METHOD(AllowLayout);
}

void LayoutDisabler::AllowLayout() {
    DelayedActionDispatcher::start(this, &LayoutDisabler::disable, waitFrames);
}

void LayoutDisabler::FindLayoutComponents(const Node& from, std::span<const Handle<Node>> ignoredSet) {
    const auto marker = from.getComponent<LayoutDisablerIgnore>();
    // A marker with includeChildren cuts off the whole branch. Without it, only the marked node's
    // own components are left out and the walk goes on to its children.
    if (marker && marker->includeChildren) return;
    if (!marker) {
        std::ranges::copy(from.getComponents<LayoutGroup>(), std::back_inserter(layoutGroups));
        std::ranges::copy(from.getComponents<ContentFitter>(), std::back_inserter(contentSizeFitters));
    }
    for (const auto& child : from.children())
        if (std::ranges::count(ignoredSet, child) == 0 && !child->getComponent<LayoutDisabler>())
            FindLayoutComponents(*child, ignoredSet);
}

void LayoutDisabler::onCreate() {
    FindLayoutComponents(*node(), ignoreObjectsAndChildren);
}

void LayoutDisabler::onEnable() {
    // Drops a countdown that is still pending, so that the full wait counts from this enabling.
    DelayedActionDispatcher::cancel(this);
    AllowLayout();
}

void LayoutDisabler::onDisable() {
    DelayedActionDispatcher::cancel(this);
}

} // namespace tidelark
