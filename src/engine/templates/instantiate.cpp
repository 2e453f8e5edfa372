/*
 * Copies node trees in two steps: cloneDormant makes a copy that is in no scene, then wake gives
 * it a place, under the parent or else in the active scene. Scenes get their trees here too: a
 * static object hands buildScene and readScene to Scenes during start-up, and buildScene returns
 * its roots without waking them.
 */
#include "engine/templates/instantiate.h"

#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "engine/scene/scenes.h"

namespace tidelark {
namespace {

Handle<Node> wake(const Ref<Node>& copy, const Handle<Node>& parent) {
    if (parent) copy->setParent(parent);
    else Scenes::active()->adopt(copy);
    return copy;
}

std::vector<Ref<Node>> buildScene(const std::string& name) {
    const auto source = loadResource<Template>(name);
    const Ref<Node> root = cloneDormant(*source->prototype);
    if (!source->hasSeparateRoots) return {root};
    // The list is copied because the loop takes the children away from the root, and the copied
    // Refs keep them alive once it lets go.
    const std::vector<Ref<Node>> roots = root->childList();
    for (const auto& child : roots) child->setParent({});
    return roots;
}

Scenes::Read readScene(const std::string& name) {
    // Asked before the load below, after which the template would count as loaded.
    const bool first = !isResourceLoaded(typeid(Template), name);
    return {.held = loadResource<Template>(name), .first = first};
}

const struct SceneBuilder {
    SceneBuilder() { Scenes::setBuilder(buildScene, readScene); }
} sceneBuilder;

} // namespace

DESCRIBE(Template, Asset) {}

Handle<Node> instantiate(const Handle<Node>& original, const Handle<Node>& parent) {
    return wake(cloneDormant(*original), parent);
}

Handle<Node> instantiate(const Ref<Template>& source, const Handle<Node>& parent) {
    return wake(cloneDormant(*source->prototype), parent);
}

Handle<Node> instantiate(std::string_view templatePath, const Handle<Node>& parent) {
    return instantiate(loadResource<Template>(templatePath), parent);
}

Handle<Component> instantiateWithNode(const Component& original, const Handle<Node>& parent) {
    const Ref<Node> copy = cloneDormant(*original.node());
    // Picked first: a creation hook may add or remove components.
    const Handle<Component> counterpart = copy->components()[indexOf(original.node()->components(), &original)];
    wake(copy, parent);
    return counterpart;
}

} // namespace tidelark
