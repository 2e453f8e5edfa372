// A piece of behaviour on a node. Subclasses override the hooks they need and call their base's.
#pragma once

#include "engine/async/routine.h"
#include "engine/describe/event.h"
#include "engine/scene/component_queries.h"

namespace tidelark {

class Node;

class Component : public RoutineHost, public ComponentQueries<Component> {
public:
    /// Empty in the constructor, and dead after destruction.
    const Handle<Node>& node() const { return _node; }

    bool enabled() const { return _enabled; }
    /// Runs onEnable or onDisable before it returns.
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    /// Between onEnable and onDisable.
    bool isActiveAndEnabled() const { return _updateIndex >= 0; }

    /// Removes this component, not its node, at the end of the frame.
    void destroy();
    void destroyNow();

    /// Once, when the node is first active in a scene, even when the component is disabled: inside addComponent, or
    /// after a template's fields are loaded. Where a whole tree is activated, all onCreate come before any onEnable.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only after onCreate. Everything that is being destroyed along with it can still be used.
    virtual void onDestroy() {}

    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationFocus(bool focused) {}
    virtual void onApplicationQuit() {}

    /// The node, or one above it, has a new parent. Sent to created components on active nodes, as is the next.
    virtual void onParentChanged() {}
    /// A child was added, removed, moved, or switched on or off.
    virtual void onChildrenChanged() {}
    /// An animation has written described fields directly.
    virtual void onFieldsAnimated() {}

private:
    DESCRIBED;
    friend class Node;
    friend class LifeCycle;
    friend class ComponentQueries<Component>;

    const Node& queryRoot() const { return *_node; }

    Handle<Node> _node;
    int _updateIndex = -1;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _dying = false;
};

} // namespace tidelark
