// Lists the layout components below it, and disables itself some frames after it is enabled. It leaves them running:
// layout costs nothing while nothing changes.
#pragma once

#include "engine/scene/component.h"

#include <span>

namespace tidelark {

class ContentFitter;
class LayoutGroup;

class LayoutDisablerIgnore : public Component {
public:
    bool includeChildren = false;
};

class LayoutDisabler : public Component {
public:
    int waitFrames = 60;
    std::vector<Handle<Node>> ignoreObjectsAndChildren;
    std::vector<Handle<LayoutGroup>> layoutGroups;
    std::vector<Handle<ContentFitter>> contentSizeFitters;

    void AllowLayout();
    /// Adds to the two lists. It does not go below another disabler.
    void FindLayoutComponents(const Node& from, std::span<const Handle<Node>> ignoredSet);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace tidelark
