/*
 * Destroys its own node on creation when the active scene's name equals destroyInScene; under
 * another scene name the node stays.
 */
#include "ui_toolkit/scenes/destroy_if_game_scene.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace tidelark {

DESCRIBE(DestroyIfGameScene, Component) {
    FIELD(destroyInScene);
}

void DestroyIfGameScene::onCreate() {
    if (Scenes::active()->name == destroyInScene) node()->destroy();
}

} // namespace tidelark
