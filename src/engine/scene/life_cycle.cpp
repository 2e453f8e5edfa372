/*
 * Turns flag changes on nodes and components into hook calls and runs the per-frame hooks. A
 * change to a subtree goes in two steps: the flags are set on the whole subtree while its
 * components are collected, and only then do hooks run over that collection, so each hook sees a
 * finished tree. The collection holds references, because a hook may destroy anything in it.
 * Enabled components sit in per-thread lists that the frame phases walk by index; slots are
 * emptied during the frame and closed up after the destruction phase.
 */
#include "engine/scene/life_cycle.h"

#include "engine/runtime/frame_system.h"

#include <array>

namespace tidelark {
namespace {

// Enabled components in the order they were enabled: all of them, and those whose class overrides each per-frame
// hook, so that a frame touches no component with an empty one. One that is disabled leaves a gap until the frame ends.
struct ComponentList {
    // Not owned. The position of a component here is also stored in its _listIndex, so entries may
    // not be moved without renumbering.
    std::vector<Component*> members;
    bool hasGaps = false;
};
thread_local std::array<ComponentList, Component::listCount> lists;
thread_local std::vector<Handle<Component>> awaitingStart;
thread_local std::vector<Handle<Object>> awaitingDestruction;

void callHook(Component& component, void (Component::*hook)()) {
    runGuarded([&] { (component.*hook)(); });
}

void forgetRun() {
    lists = {};
    awaitingStart = {};
    awaitingDestruction = {};
}

// Starts also run before the late updates and before layout, so that nothing is drawn unstarted.
const FrameSystem starts(FramePhase::Starts, LifeCycle::runStarts);
const FrameSystem updates(FramePhase::Updates,
                          [] { LifeCycle::runUpdates(Component::Updating, &Component::onUpdate); });
// A component enabled since the last starts gets onStart and then onLateUpdate in this same pass.
// One enabled by an onLateUpdate is started by the second call and has its first onLateUpdate in
// the next frame.
const FrameSystem lateUpdates(FramePhase::LateUpdates, [] {
    LifeCycle::runStarts();
    LifeCycle::runUpdates(Component::LateUpdating, &Component::onLateUpdate);
    LifeCycle::runStarts();
});
const FrameSystem destruction(FramePhase::Destruction, LifeCycle::runDestruction, forgetRun);

} // namespace

void LifeCycle::create(Component& component) {
    if (component._created || component._dying || !component._node->_activeInHierarchy) return;
    // Set before the hook, so that an onCreate that switches its node off and on does not run
    // twice.
    component._created = true;
    callHook(component, &Component::onCreate);
}

void LifeCycle::refreshEnabled(Component& component) {
    const bool wanted =
        component._enabled && component._created && !component._dying && component._node->_activeInHierarchy;
    if (wanted == component.isActiveAndEnabled()) return;

    const Ref<Component> held = &component;
    if (wanted) {
        // The lists change before onEnable runs, so a hook that disables the component again comes
        // back here and finds the new state.
        join(component, Component::Enabled);
        if (component._hooks & Component::updateHook) join(component, Component::Updating);
        if (component._hooks & Component::lateUpdateHook) join(component, Component::LateUpdating);
        // With no onStart to wait for, it is started already.
        if (!component._started) {
            // Enabling, disabling and enabling again before the start queues it twice; runStarts
            // skips the second entry because _started is set by then.
            if (component._hooks & Component::startHook) awaitingStart.emplace_back(held);
            else component._started = true;
        }
        callHook(component, &Component::onEnable);
    } else {
        for (int list = 0; list < Component::listCount; ++list) leave(component, Component::List(list));
        callHook(component, &Component::onDisable);
    }
}

void LifeCycle::join(Component& component, Component::List list) {
    auto& members = lists[list].members;
    component._listIndex[list] = int(members.size());
    members.push_back(&component);
}

// Empties the slot instead of erasing it, so that a loop over the list, perhaps the one that led
// here, keeps its indices.
void LifeCycle::leave(Component& component, Component::List list) {
    const int index = std::exchange(component._listIndex[list], -1);
    if (index < 0) return;
    lists[list].members[index] = nullptr;
    lists[list].hasGaps = true;
}

void LifeCycle::markActive(Node& node, Components& affected) {
    const bool active =
        node._activeSelf && !node._dying && (node._parent ? node._parent->_activeInHierarchy : !!node._scene);
    // What is below depends on this node only through this flag, so an unchanged flag ends the
    // descent.
    if (std::exchange(node._activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), node._components.begin(), node._components.end());
    for (const auto& child : node._children) markActive(*child, affected);
}

// All onCreate calls come before the first onEnable, so an onEnable can use any component
// activated with it. The _dying test comes before _node is followed, as the node of a dying
// component may be gone.
void LifeCycle::runActivationHooks(const Components& affected) {
    for (const auto& component : affected) create(*component);
    for (const auto& component : affected) {
        if (!component->_dying && !component->_node->_activeInHierarchy) component->stopAllRoutines();
        refreshEnabled(*component);
    }
}

void LifeCycle::refreshActive(Node& node) {
    Components affected;
    markActive(node, affected);
    runActivationHooks(affected);
}

// Marks every root before the first hook, so that a hook in one root already sees the others as
// active.
void LifeCycle::activateTogether(const std::vector<Ref<Node>>& roots) {
    Components affected;
    for (const auto& root : roots) markActive(*root, affected);
    runActivationHooks(affected);
}

void LifeCycle::parentChanged(Node& node) {
    if (!node._activeInHierarchy) return;
    for (const auto& component : Components(node._components))
        if (component->_created && !component->_dying) callHook(*component, &Component::onParentChanged);
    for (const auto& child : std::vector(node._children)) parentChanged(*child);
}

void LifeCycle::childrenChanged(Node* node) {
    if (!node || !node->_activeInHierarchy || node->_components.empty()) return;
    const Ref<Node> held = node;
    // By index and with its own reference, since a hook may attach a component and so reallocate
    // the vector.
    for (size_t index = 0; index < node->_components.size(); ++index) {
        const auto component = node->_components[index];
        if (component->_created && !component->_dying) callHook(*component, &Component::onChildrenChanged);
    }
}

void LifeCycle::destroyLater(Handle<Object> nodeOrComponent) {
    awaitingDestruction.push_back(std::move(nodeOrComponent));
}

void LifeCycle::markDying(Node& node, Components& affected) {
    node._dying = true;
    node._activeInHierarchy = false;
    // A component marked earlier is not collected again, so a parent and child doomed in one group
    // still give one onDestroy per component.
    for (const auto& component : node._components)
        if (!std::exchange(component->_dying, true)) affected.push_back(component);
    for (const auto& child : node._children) markDying(*child, affected);
}

// Three passes: all are disabled, then all get onDestroy, then all are marked destroyed. Those
// never created get no onDestroy. Routines are stopped again at the end because the hooks may have
// started new ones.
void LifeCycle::runDestructionHooks(const Components& affected) {
    for (const auto& component : affected) {
        component->stopAllRoutines();
        refreshEnabled(*component);
    }
    for (const auto& component : affected)
        if (component->_created) callHook(*component, &Component::onDestroy);
    for (const auto& component : affected) {
        component->stopAllRoutines();
        component->markDestroyed();
    }
}

void LifeCycle::release(Node& node) {
    node.markDestroyed();
    node._components.clear();
    for (const auto& child : std::exchange(node._children, {})) {
        release(*child);
        // The child may be retained elsewhere and must not keep a pointer to a freed parent.
        child->_parent = nullptr;
    }
}

void LifeCycle::destroyTogether(const std::vector<Ref<Node>>& roots) {
    Components affected;
    for (const auto& root : roots) markDying(*root, affected);
    runDestructionHooks(affected);
    for (const auto& root : roots) {
        const Handle<Node> parent = root->_parent;
        root->leaveContainer();
        release(*root);
        childrenChanged(parent.get());
    }
}

void LifeCycle::destroy(Node& node) {
    if (!node._dying) destroyTogether({&node});
}

void LifeCycle::destroy(Component& component) {
    if (std::exchange(component._dying, true)) return;
    // The argument may be owned only by the node's list, from which it is erased below.
    const Components held{&component};
    runDestructionHooks(held);
    if (component._node) std::erase(component._node->_components, held.front());
}

void LifeCycle::broadcast(const std::function<void(Component&)>& call) {
    const auto& members = lists[Component::Enabled].members;
    // The count is taken first, so components that join during the calls are left out.
    for (size_t index = 0, count = members.size(); index < count; ++index)
        if (const Ref<Component> component = members[index]) runGuarded([&] { call(*component); });
}

void LifeCycle::runStarts() {
    // The size is read anew each time, so whatever an onStart enables is started in this call too.
    // A component disabled meanwhile is dropped unstarted and queued again when it is next
    // enabled.
    for (size_t index = 0; index < awaitingStart.size(); ++index) {
        const auto component = awaitingStart[index].retain();
        if (component && component->isActiveAndEnabled() && !std::exchange(component->_started, true))
            callHook(*component, &Component::onStart);
    }
    awaitingStart.clear();
}

void LifeCycle::runUpdates(Component::List list, void (Component::*hook)()) {
    const auto& members = lists[list].members;
    for (size_t index = 0, count = members.size(); index < count; ++index) {
        if (!members[index] || !members[index]->_started) continue;
        const Ref<Component> component = members[index]; // Its hook may destroy it at once.
        callHook(*component, hook);
    }
}

void LifeCycle::runDestruction() {
    // Nodes go as one group, so that every onDestroy still finds the others that were doomed in this frame.
    while (!awaitingDestruction.empty()) {
        std::vector<Ref<Node>> nodes;
        // The queue is swapped for an empty one, so a hook can doom more objects while this batch
        // is walked; the outer loop takes those next.
        for (const auto& doomed : std::exchange(awaitingDestruction, {})) {
            if (const auto node = as<Node>(doomed)) nodes.push_back(node.retain());
            else if (const auto component = as<Component>(doomed)) destroy(*component);
        }
        destroyTogether(nodes);
    }
    compactLists();
}

// Must not run inside a loop over a list. If B leaves and rejoins [A, B, C], the list is [A, null,
// C, B] with B at 3; here it becomes [A, C, B], with C at 1 and B at 2.
void LifeCycle::compactLists() {
    for (int list = 0; list < Component::listCount; ++list) {
        auto& [members, hasGaps] = lists[list];
        if (!std::exchange(hasGaps, false)) continue;
        std::erase(members, nullptr);
        for (int index = 0; index < int(members.size()); ++index) members[index]->_listIndex[list] = index;
    }
}

} // namespace tidelark
