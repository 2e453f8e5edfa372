// Calls the components' hooks at the right moments. Only the engine uses it.
#pragma once

#include "engine/scene/node.h"

#include <functional>

namespace tidelark {

class LifeCycle {
public:
    /// Each of these brings the hooks in line with the current flags, so a hook may change them again at any point.
    static void create(Component& component);
    static void refreshEnabled(Component& component);
    static void refreshActive(Node& node);
    static void activateTogether(const std::vector<Ref<Node>>& roots);

    static void parentChanged(Node& node);
    static void childrenChanged(Node* node);

    static void destroyLater(Handle<Object> nodeOrComponent);
    static void destroy(Node& node);
    static void destroy(Component& component);
    static void destroyTogether(const std::vector<Ref<Node>>& roots);

    /// To every active and enabled component.
    static void broadcast(const std::function<void(Component&)>& call);

    static void runStarts();
    static void runUpdates(Component::List list, void (Component::*hook)());
    static void runDestruction();

private:
    using Components = std::vector<Ref<Component>>;

    static void join(Component& component, Component::List list);
    static void leave(Component& component, Component::List list);
    static void markActive(Node& node, Components& affected);
    static void markDying(Node& node, Components& affected);
    static void runActivationHooks(const Components& affected);
    static void runDestructionHooks(const Components& affected);
    static void release(Node& node);
    static void compactLists();
};

} // namespace tidelark
