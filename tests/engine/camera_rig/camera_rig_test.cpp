/*
 * Checks how a rig on the camera's node picks a virtual camera, blends towards it, and applies the
 * composers that aim or zoom it. Tests change priorities, targets or components and then run
 * frames, since the eye moves only as frames pass.
 */
#include "engine/camera_rig/camera_rig.h"
#include "engine/camera_rig/composer.h"
#include "engine/camera_rig/target_group.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace tidelark {
namespace {

struct CameraRigTest : EngineTest {
    static Handle<VirtualCamera> addShot(std::string name, Vector3 position) {
        const auto node = Node::create(std::move(name));
        node->setPosition(position);
        return node->addComponent<VirtualCamera>();
    }

    Handle<Node> eye = Node::create("Eye");
    Handle<Camera> camera = eye->addComponent<Camera>();
    Handle<CameraRig> rig = eye->addComponent<CameraRig>();
    Handle<VirtualCamera> below = addShot("Below", {0, -2, 0});
    Handle<VirtualCamera> above = addShot("Above", {0, 2, 0});
    Handle<Node> fish = Node::create("Fish");
};

TEST_F(CameraRigTest, BlendsToTheHighestPriorityAndTurnsBackWithoutAJump) {
    runFrames();
    EXPECT_EQ(eye->position().y, 2);
    std::string cameFrom;
    below->onCameraLive.connectOnce(below, [&](const CameraChange& change) { cameFrom = change.from->node()->name; });
    below->setPriority(10);
    // Halfway from 2 to -2 the eye is at 0, with the blend still running.
    runFrames(31);
    EXPECT_EQ(cameFrom, "Above");
    EXPECT_TRUE(rig->isBlending());
    EXPECT_NEAR(eye->position().y, 0, 1e-3);

    // Turning back starts from where the eye is, near 0, and not from -2. The blend of 0.25
    // seconds takes 15 frames, so it is over after the 17 run here.
    rig->blends = {{.to = "Above", .seconds = 0.25f}};
    above->setPriority(10);
    runFrames();
    EXPECT_NEAR(eye->position().y, 0, 1e-3);
    runFrames(16);
    EXPECT_FALSE(rig->isBlending());
    EXPECT_EQ(eye->position().y, 2);

    above->node()->destroyNow();
    runFrames();
    EXPECT_EQ(eye->position().y, -2);
}

TEST_F(CameraRigTest, AComposerHoldsItsTargetAtAPlaceInThePictureWhileItIsOn) {
    above->lookAt = fish;
    fish->setPosition({5, -3, 4});
    const auto composer = above->node()->addComponent<Composer>();
    composer->screenX = 0.7f;
    composer->screenY = 0.4f;
    runSeconds(2);
    const Vector3 seenAt = camera->worldToViewport(fish->position());
    // screenY counts from the top of the picture and viewport y from the bottom, so 0.4 becomes
    // 0.6. A right vector with no height means that the camera has not rolled.
    EXPECT_THAT(Vector3(seenAt.x, seenAt.y, eye->right().y), isNear({0.7f, 0.6f, 0}));

    const Vector3 forward = eye->forward();
    composer->disable();
    fish->setPosition({-9, 0, 0});
    runSeconds(1);
    EXPECT_THAT(eye->forward(), isNear(forward));
}

TEST_F(CameraRigTest, AGroupComposerZoomsUntilTheGroupFitsAndThenGivesTheLensBack) {
    above->lookAt = Node::create("Group");
    above->lookAt->addComponent<TargetGroup>()->members = {{fish, 1}};
    fish->setPosition({0, 2, 10});
    const auto composer = above->node()->addComponent<GroupComposer>();
    runSeconds(2);
    // The fish is straight ahead, so a point one unit to its right at 0.9 of the width leaves a
    // margin of a tenth.
    EXPECT_NEAR(camera->worldToViewport({1, 2, 10}).x, 0.9f, 1e-3);
    composer->disable();
    runFrames();
    EXPECT_EQ(camera->fieldOfView, 60);
}

} // namespace
} // namespace tidelark
