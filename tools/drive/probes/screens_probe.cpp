#include "engine/object/cached_cast.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "tools/drive/probe.h"
#include "tools/drive/sight.h"

namespace tidelark {
namespace {

// Read after nearly every touch, so the walk stops at the first graphic shown and lists none. It admits what a search
// of the active children does: the root, and below it the nodes active in themselves.
bool showsSomething(const Node& node) {
    for (const Ref<Component>& component : node.components()) {
        const Graphic* const graphic = cachedCast<Graphic>(component.get());
        if (graphic && graphic->enabled() && graphic->alpha() > 0 && isVisible(node)) return true;
    }
    return std::ranges::any_of(node.childList(),
                               [](const Ref<Node>& child) { return child->activeSelf() && showsSomething(*child); });
}

bool rootShowsSomething(const Handle<Node>& root) {
    return showsSomething(*root);
}

Probe::Values shownScenes() {
    Probe::Values names;
    const std::vector<Handle<Scene>> loaded = Scenes::loaded();
    for (const Handle<Scene>& scene : loaded)
        if (std::ranges::any_of(scene->roots(), rootShowsSomething)) names.push_back(scene->name);
    // A screen kept across loads, as the input blocker is, has left its scene and goes by its top node's name.
    for (const Handle<Scene>& scene : Scenes::all())
        if (std::ranges::find(loaded, scene) == loaded.end())
            for (const Handle<Node>& root : scene->roots())
                if (showsSomething(*root)) names.push_back(root->name);
    return names;
}

const Probe screens("screens", shownScenes);

} // namespace
} // namespace tidelark
