/*
 * Starts the load or unload of a scene by name, without waiting for either to finish.
 */
#include "ui_toolkit/scenes/ui_scene_loader.h"

#include "engine/describe/describe.h"
#include "engine/scene/scenes.h"

namespace tidelark {

DESCRIBE(UISceneLoader, Component) {
    FIELD(sceneName);
    METHODS(LoadScene, UnloadScene);
}

void UISceneLoader::LoadScene() {
    if (!sceneName.empty()) Scenes::loadAsync(sceneName, LoadMode::Single).done();
}

void UISceneLoader::UnloadScene() {
    // Nothing is unloaded when no scene is found under the name.
    if (const auto scene = Scenes::find(sceneName)) Scenes::unloadAsync(scene).done();
}

} // namespace tidelark
