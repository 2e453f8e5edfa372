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
    for (const Handle<Scene>& scene : Scenes::loaded())
        if (std::ranges::any_of(scene->roots(), showsSomething)) names.push_back(scene->name);
    return names;
}

const Probe screens("screens", shownScenes);

} // namespace
} // namespace tidelark
