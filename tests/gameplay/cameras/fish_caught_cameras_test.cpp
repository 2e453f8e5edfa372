/*
 * Builds a small camera scene from text, makes the caught-fish camera live as if cut from the
 * reeling one, and follows its zoom and its hold on the fish over time.
 */
#include "gameplay/cameras/fish_caught_cameras.h"
#include "tests/gameplay/gameplay_test.h"
#include "tests/support/inline_template.h"

namespace tidelark {
namespace {

using FishCaughtCameraTest = GameplayTest;

TEST_F(FishCaughtCameraTest, ZoomsToTheFishAndLetsGoOfOneThatNeverCentres) {
    const auto scene = instantiateYaml(R"(
children:
  - {name: 3DCamera, Camera: }
  - {name: Fish, position: [3, 0, 5]}
  - {name: Reeling, VirtualCamera: }
  - name: Caught
    VirtualCamera: {fieldOfView: 60, lookAt: Fish}
    Composer: {screenY: 0.3}
    FishCaughtCamera: {fishContainer: Fish}
)");
    const auto camera = scene->findChild("Caught")->getComponent<VirtualCamera>();
    const auto composer = camera->getComponent<Composer>();
    runFrames();

    camera->onCameraLive({camera, scene->findChild("Reeling")->getComponent<VirtualCamera>()});
    runSeconds(1.5);
    // Half-way in value at 1.5 seconds, about 48.6 between 60 and 37.19; the check at 4 seconds
    // finds the zoom complete.
    EXPECT_NEAR(camera->fieldOfView, (60 + 37.19f) / 2, 0.3f);
    runSeconds(2.5);
    EXPECT_NEAR(camera->fieldOfView, 37.19f, 0.01f);
    EXPECT_FLOAT_EQ(composer->screenY, 0.3f);
    // The composer outlasts the zoom, still on at 4 seconds and off by 4.6, so a fish that never
    // reaches the centre can't hold the camera for good.
    EXPECT_TRUE(composer->enabled());
    runSeconds(0.6);
    EXPECT_FALSE(composer->enabled());
}

} // namespace
} // namespace tidelark
