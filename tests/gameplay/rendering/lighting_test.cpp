/*
 * Checks the light data that the manager publishes to shaders as one global array. Rigs write
 * their lights into numbered channels, and the manager uploads the result with the frame, so each
 * test runs frames before reading new values. Where two rigs share a channel, the one enabled last
 * fills it.
 */
#include "gameplay/rendering/lighting/light_rig.h"
#include "gameplay/rendering/lighting/lighting_manager.h"
#include "tests/support/engine_test.h"

namespace tidelark {
namespace {

class LightingTest : public EngineTest {
protected:
    // A channel takes five consecutive vectors, so index 3 of channel 31 is element 158.
    static Vector4 published(int channel, int index) {
        return ShaderGlobals::properties().getVectorArray("_PelinorLightData")[channel * 5 + index];
    }

    // The node stays dormant until it is fully wired. Adopting it into the scene enables the rig,
    // which by then needs its channels and light.
    static Handle<LightRig> addRig(std::vector<int> channels, Color color) {
        const auto node = Node::createDormant("Rig");
        const auto rig = node->addComponent<LightRig>();
        rig->channels = std::move(channels);
        rig->mainDirectionalLight = node->addComponent<LinearLight>();
        rig->mainDirectionalLight->lightRig = rig;
        const auto light = rig->mainDirectionalLight->lightComponent = node->addComponent<Light>();
        light->color = color;
        light->intensity = 2;
        Scenes::active()->adopt(node);
        return rig;
    }

    Handle<LightingManager> manager = Node::create("Lighting")->addComponent<LightingManager>();
};

TEST_F(LightingTest, WritesArePublishedWithTheFrameAndKeepTheDayFlag) {
    manager->setWorldmapTimeOfDay(31, true, true);
    manager->setAmbientLightData(31, Color::blue.withAlpha(0), false);
    // Both writes have been made, but the array still shows the earlier value until a frame runs.
    EXPECT_NEAR(published(31, 3).x, 0.214f, 0.001f);
    runFrames();
    // The ambient colour replaces x, y and z. Its alpha of 0 must not overwrite w, which holds the
    // day flag set before.
    EXPECT_EQ(published(31, 3), Vector4(0, 0, 1, 1));
    for (const int channel : {-1, 32}) EXPECT_THROW(manager->setUnderwater(channel, true, false), InvalidArgument);
}

TEST_F(LightingTest, TheRigEnabledLastHoldsASharedChannel) {
    const auto above = addRig({0, 2}, Color::green), below = addRig({2}, Color::blue);
    below->isUnderwater = true;
    runFrames();
    // Green at intensity 2 becomes 2 in y, with the intensity again in w.
    EXPECT_EQ(published(0, 0), Vector4(0, 2, 0, 2));
    EXPECT_EQ(published(0, 1), Vector4(0, 0, 1, 0));
    EXPECT_EQ(published(2, 0), Vector4(0, 0, 2, 2));
    EXPECT_EQ(published(2, 4).x, 1);

    // Hiding and showing enables this rig again, which makes it the latest, so channel 2 takes its
    // light and loses the underwater mark.
    above->node()->hide();
    above->node()->show();
    runFrames();
    EXPECT_EQ(published(2, 0), published(0, 0));
    EXPECT_EQ(published(2, 4).x, 0);
}

} // namespace
} // namespace tidelark
