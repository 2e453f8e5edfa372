/*
 * Sends a signal by looking up a described method by name on the components of each target node.
 * Invoke passes through invoke and sendMessage to receiverOf, which picks the overload. The
 * methods share a counter of running invocations and a list of waiting indices: while the counter
 * is above zero removals are only noted, and the next invocation, addition or removal made when
 * none is running erases them first. The end of the file keeps one context pointer per thread,
 * with a scope that clears and restores it.
 */
#include "core_shelf/signals.h"

#include "core_shelf/authoring_editor.h"
#include "engine/async/error_reporting.h"
#include "engine/describe/conversion.h"
#include "engine/describe/describe.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(Tarsel::SignalTarget) {
    FIELDS(sceneNode, method);
}

DESCRIBE(Tarsel::Signal) {
    FIELDS(targets, argType);
}

namespace Tarsel {
namespace {

/// A receiver takes nothing, or an argument of the signal's type. With a value, one that takes it comes first.
const Method* receiverOf(const Type& componentType, const std::string& method, const Type* valueType) {
    // The first method without a parameter is kept as a fallback, while one that the value
    // converts to returns at once. For a signal sent without a value, methods with a parameter are
    // passed over.
    const Method* withoutArgument = nullptr;
    for (const Method* candidate : componentType.findMethods(method)) {
        if (!candidate->parameter) withoutArgument = withoutArgument ? withoutArgument : candidate;
        else if (valueType && canConvert(*valueType, *candidate->parameter)) return candidate;
    }
    return withoutArgument;
}

void sendMessage(Node& node, const std::string& method, const Type* valueType, const void* value) {
    // A receiver may add or remove components, so the loop walks a copy.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<Ref<Component>> components = node.components();
    for (const auto& component : components) {
        // An earlier receiver may have destroyed this component, which the copy still holds.
        if (!component->alive()) continue;
        if (const Method* receiver = receiverOf(*Type::instanceOf(*component).type, method, valueType))
            runGuarded([&] { callMethod(*receiver, *component, valueType, value); });
    }
}

bool sameNode(const Handle<Node>& a, const Handle<Node>& b) {
    return a ? a == b : !b;
}

thread_local SynchronizationContext* currentContext = nullptr;

} // namespace

Signal Signal::Create(const Type* type) {
    Signal made;
    made.targets.emplace();
    if (type) made.argType = type->name;
    return made;
}

void Signal::Invoke() {
    invoke(nullptr, nullptr);
}

void Signal::invoke(const Type* valueType, const void* value) {
    if (!targets) return;
    if (!invoking()) flushPendingRemovals();
    ++invokeGuard;
    // Targets added meanwhile lie beyond `count`; removals wait, so no index moves.
    const size_t count = targets->size();
    for (size_t index = 0; index < count; ++index) {
        // Copied because a receiver may add a target, and the growing vector could move its
        // elements during the call.
        const SignalTarget target = (*targets)[index];
        if (const auto node = target.sceneNode.retain()) sendMessage(*node, target.method, valueType, value);
    }
    --invokeGuard;
}

void Signal::AddTarget(const Handle<Node>& sceneNode, std::string method) {
    if (!invoking()) flushPendingRemovals();
    if (AuthoringEditor::running) {
        // The parameter's type name must equal argType here, which is stricter than the conversion
        // that receiverOf allows.
        const bool received =
            sceneNode && std::ranges::any_of(sceneNode->components(), [&](const auto& component) {
                return std::ranges::any_of(
                    Type::instanceOf(*component).type->findMethods(method), [&](const Method* m) {
                        return argType ? m->parameter && m->parameter->name == *argType : !m->parameter;
                    });
            });
        if (!received) return;
    }
    if (!targets) targets.emplace();
    targets->emplace_back(sceneNode, std::move(method));
}

template <class Matches>
void Signal::removeWhere(Matches matches) {
    if (!invoking()) flushPendingRemovals();
    if (!targets) return;
    // Goes backwards so that erasing an element shifts only those already examined.
    for (int32_t index = int32_t(targets->size()) - 1; index >= 0; --index) {
        if (!matches((*targets)[index])) continue;
        // A noted target stays in the list and can match a second removal, so its index is
        // recorded once; twice could erase a neighbour later.
        if (!invoking()) targets->erase(targets->begin() + index);
        else if (std::ranges::find(indicesToRemove, index) == indicesToRemove.end()) indicesToRemove.push_back(index);
    }
}

void Signal::RemoveTarget(const Handle<Node>& sceneNode, std::string_view method) {
    removeWhere(
        [&](const SignalTarget& target) { return sameNode(target.sceneNode, sceneNode) && target.method == method; });
}

void Signal::RemoveTarget(const Handle<Node>& sceneNode) {
    removeWhere([&](const SignalTarget& target) { return sameNode(target.sceneNode, sceneNode); });
}

void Signal::RemoveAllTargets() {
    removeWhere([](const SignalTarget&) { return true; });
}

void Signal::flushPendingRemovals() {
    if (indicesToRemove.empty()) return;
    // Highest first keeps the lower indices valid: with 1 and 3 waiting in a list of four, erasing
    // 3 leaves 1 in place, whereas erasing 1 first would move the old 3 to 2.
    std::ranges::sort(indicesToRemove, std::greater());
    for (const int32_t index : indicesToRemove)
        if (targets && size_t(index) < targets->size()) targets->erase(targets->begin() + index);
    indicesToRemove.clear();
}

SynchronizationContext* SynchronizationContext::Current() {
    return currentContext;
}

void SynchronizationContext::SetSynchronizationContext(SynchronizationContext* context) {
    currentContext = context;
}

void NoSynchronizationContextScope::Disposable::Dispose() {
    // Later calls, such as the destructor's after an explicit Dispose, must not overwrite a
    // context set since.
    if (std::exchange(disposed, true)) return;
    SynchronizationContext::SetSynchronizationContext(synchronizationContext);
}

NoSynchronizationContextScope::Disposable NoSynchronizationContextScope::Enter() {
    SynchronizationContext* const held = SynchronizationContext::Current();
    SynchronizationContext::SetSynchronizationContext(nullptr);
    return Disposable(held);
}

} // namespace Tarsel
} // namespace tidelark
