/*
 * Resolves a written name to a node or component of a draft. findTargets splits the name, finds
 * the node and narrows down what is on it; pickReferent then keeps what a handle can hold, and
 * pickOnly settles on one or fails. Failures list the candidates in full.
 */
#include "tools/content/templates/references.h"

#include "engine/describe/type_of.h"
#include "engine/scene/node.h"

#include <fmt/ranges.h>

namespace tidelark {
namespace {

auto namesOf(const std::vector<DraftTarget>& targets) {
    return targets | std::views::transform(&DraftTarget::name);
}

bool canHold(const Type& handle, const Type& type) {
    // The cheap test on the type tables comes first; creating an object is the last resort.
    if (type.derivesFrom(*handle.element)) return true;
    // The tables know one base of a class; only an object can tell whether it has an interface.
    if (!handle.targetFromObject || !type.create || handle.element->derivesFrom(typeOf<Component>())) return false;
    return handle.targetFromObject(type.create().lifetime()->object) != nullptr;
}

bool isOfClass(const Type* type, std::string_view className) {
    return type && (type->name == className || isOfClass(type->base, className));
}

} // namespace

std::vector<DraftTarget> targetsOn(const DraftNode& node) {
    std::vector<DraftTarget> targets{{&typeOf<Node>(), node.number, node.path() + ".Node"}};
    for (const DraftComponent& component : node.components)
        targets.push_back({component.type, component.number, node.path() + "." + component.fullName()});
    return targets;
}

std::vector<DraftTarget> findTargets(const Draft& draft, std::string_view name, const Yaml& written,
                                     DraftNode& reader) {
    // "Panel#hide" gives the label "#hide" and leaves "Panel". Without a '#' the minimum is the
    // size, and the label is empty.
    const std::string_view label = name.substr(std::min(name.find('#'), name.size()));
    name.remove_suffix(label.size());
    const size_t dot = name.find('.');
    const std::string_view className = dot == std::string_view::npos ? "" : name.substr(dot + 1);

    const std::vector<DraftTarget> all = targetsOn(draft.findNode(name.substr(0, dot), written, reader));
    std::vector<DraftTarget> allowed = all;
    std::erase_if(allowed, [&](const DraftTarget& target) {
        // The label keeps its '#', so "#hide" does not match "#autohide". An empty label matches
        // every target, labelled ones included, and leaves the choice to pickOnly. A class also
        // admits its subclasses.
        return !target.name.ends_with(label) || !(className.empty() || isOfClass(target.type, className));
    });
    if (allowed.empty())
        written.fail(fmt::format("there is no {}{}; there are {}", name, label, fmt::join(namesOf(all), ", ")));
    return allowed;
}

DraftTarget pickReferent(const std::vector<DraftTarget>& targets, const Type& handle, const Yaml& written) {
    std::vector<DraftTarget> matches = targets;
    std::erase_if(matches, [&](const DraftTarget& target) { return !canHold(handle, *target.type); });
    if (matches.empty())
        written.fail(fmt::format("'{}' has no {}; it has {}", written.scalar, handle.element->name,
                                 fmt::join(namesOf(targets), ", ")));
    return pickOnly(matches, written);
}

DraftTarget pickOnly(const std::vector<DraftTarget>& matches, const Yaml& written) {
    if (matches.size() == 1) return matches[0];
    // Of several of one class, the one without a label is meant.
    std::vector<DraftTarget> unlabelled = matches;
    std::erase_if(unlabelled, [](const DraftTarget& target) { return target.name.find('#') != std::string::npos; });
    // With Tween, Tween#hide and Tween#show the plain Tween is chosen. With Image and Tween#hide
    // the count of Image is 1 out of 2, so the name is ambiguous and fails.
    if (unlabelled.size() == 1 && std::ranges::count(matches, unlabelled[0].type, &DraftTarget::type) == ssize(matches))
        return unlabelled[0];
    written.fail(fmt::format("'{}' could mean {}; say which", written.scalar, fmt::join(namesOf(matches), " or ")));
}

} // namespace tidelark
