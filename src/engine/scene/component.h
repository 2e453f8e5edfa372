// A piece of behaviour on a node. Subclasses override the hooks they need and call their base's.
#pragma once

#include "engine/async/routine.h"
#include "engine/describe/event.h"
#include "engine/scene/component_queries.h"

#include <array>
#include <concepts>
#include <cstdint>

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
    bool isActiveAndEnabled() const { return _listIndex[Enabled] >= 0; }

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

    /// The lists of enabled components that LifeCycle keeps: all of them, and those whose class overrides a hook.
    enum List { Enabled, Updating, LateUpdating, listCount };

    /// makeRef calls it with the whole class of each component it makes, to learn which per-frame hooks that class
    /// overrides: a frame calls only those.
    template <class T>
    static void madeAs(T& component) {
        // Only Component's own hook has this type as seen from T. An override that T keeps private is not seen at all.
        using Plain = void (Component::*)();
        constexpr bool start = !requires { requires std::same_as<decltype(&T::onStart), Plain>; };
        constexpr bool update = !requires { requires std::same_as<decltype(&T::onUpdate), Plain>; };
        constexpr bool lateUpdate = !requires { requires std::same_as<decltype(&T::onLateUpdate), Plain>; };
        static_cast<Component&>(component)._hooks =
            (start ? startHook : 0) | (update ? updateHook : 0) | (lateUpdate ? lateUpdateHook : 0);
    }

private:
    DESCRIBED;
    friend class Node;
    friend class LifeCycle;
    friend class ComponentQueries<Component>;

    const Node& queryRoot() const { return *_node; }

    enum : std::uint8_t { startHook = 1, updateHook = 2, lateUpdateHook = 4 };

    Handle<Node> _node;
    /// Its place in each list, or -1.
    std::array<int, listCount> _listIndex{-1, -1, -1};
    /// Those of its class, or all when makeRef did not tell.
    std::uint8_t _hooks = startHook | updateHook | lateUpdateHook;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _dying = false;
};

} // namespace tidelark
