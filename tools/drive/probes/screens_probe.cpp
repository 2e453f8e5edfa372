#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "tools/drive/probe.h"
#include "tools/drive/sight.h"

namespace tidelark {
namespace {

bool showsSomething(const Handle<Node>& root) {
    return std::ranges::any_of(root->getComponentsInChildren<Graphic>(), [](const Handle<Graphic>& graphic) {
        return graphic->enabled() && graphic->alpha() > 0 && isVisible(*graphic->node());
    });
}

Probe::Values shownScenes() {
    Probe::Values names;
    const std::vector<Handle<Scene>> loaded = Scenes::loaded();
    for (const Handle<Scene>& scene : loaded)
        if (std::ranges::any_of(scene->roots(), showsSomething)) names.push_back(scene->name);
    // A screen kept across loads, as the input blocker is, has left its scene and goes by its top node's name.
    for (const Handle<Scene>& scene : Scenes::all())
        if (std::ranges::find(loaded, scene) == loaded.end())
            for (const Handle<Node>& root : scene->roots())
                if (showsSomething(root)) names.push_back(root->name);
    return names;
}

const Probe screens("screens", shownScenes);

} // namespace
} // namespace tidelark
