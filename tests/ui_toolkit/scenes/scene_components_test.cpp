/*
 * Builds the same template under two active scenes, to tell a component that depends on the
 * scene's name from one that acts in both.
 */
#include "engine/scene/scenes.h"
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/scenes/destroy_if_game_scene.h"
#include "ui_toolkit/scenes/runtime_object_name.h"

namespace tidelark {
namespace {

using SceneComponentsTest = WiredTest;

TEST_F(SceneComponentsTest, ScaffoldingGoesOnlyInTheGameSceneAndARunTimeNameIsTakenAtCreation) {
    for (const char* scene : {"GameScene", "ui_catch"}) {
        Scenes::setActive(Scenes::createEmpty(scene));
        make<DestroyIfGameScene>(R"(
children: [{name: Scaffold, DestroyIfGameScene: }, {name: Row, RuntimeObjectName: {runtimeName: Row_7}}])");
        runFrames(1);
        // The right-hand side is false for GameScene and true for ui_catch, so Scaffold must be
        // gone in the first and still there in the second.
        EXPECT_EQ(bool(child("Scaffold")), std::string_view(scene) != "GameScene") << scene;
        EXPECT_TRUE(child("Row_7") && !child("Row")) << scene;
    }
}

} // namespace
} // namespace tidelark
