/*
 * Drives the lure's splash and ripple effects through the manager's events and checks when and
 * where they play. A fake line with fixed ends supplies the geometry, so the point where it meets
 * the water can be worked out by hand. The fixture wires four particle systems to the lure while
 * it is hidden, then shows it. Tests then raise landing and fish state events and let frames or
 * seconds pass.
 */
#include "engine/render/particles/particle_system.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/gameplay_info_provider.h"
#include "gameplay/rendering/lure_effects.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

/// A line that enters the water at z = 4.
struct SlantedLine : Component, IGameplayInfoProvider {
    Vector3 GetRodTipPosition() const override { return {0, 2, 0}; }
    // From the tip at height 2 the line falls 5 over a distance of 10. It reaches height 0 after
    // two fifths of the way, at z = 4.
    Vector3 GetEndLinePosition() const override { return {0, -3, 10}; }
    float GetLineLength() const override { return 0; }
    Vector3 GetLurePosition() const override { return {}; }
    Vector3 GetLureHookPosition() const override { return {}; }
    Vector3 GetFishermanPosition() const override { return {}; }
    Vector3 GetFishermanForward() const override { return {}; }
    Handle<Node> GetGameplayCamera() const override { return {}; }
    Vector3 GetFishOutOfWaterPosition() const override { return {}; }
    void SyncLureAndFishAnimation() override {}
};

class LureEffectsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        game = Node::create("Game")->addComponent<FishingGameManager>();
        game->fishingGameplayInfo = Node::create("Line")->addComponent<SlantedLine>();
        const auto lure = Node::create("Lure");
        // Hidden first, so that the effects component is not enabled before its particle systems
        // are assigned below.
        lure->hide();
        effects = lure->addComponent<LureEffects>();
        for (auto* effect : {&effects->splashEffect, &effects->splashEffectSmall1, &effects->splashEffectSmall2,
                             &effects->rippleEffect}) {
            *effect = Node::create("Effect", lure)->addComponent<ParticleSystem>();
            (*effect)->playOnEnable = false;
            (*effect)->duration = 5;
            (*effect)->emission.rateOverDistance = 2;
        }
        // Enables the component with its effects in place; the frame after it lets it start before
        // a test raises events.
        lure->show();
        runFrames();
    }

    Handle<FishingGameManager> game;
    Handle<LureEffects> effects;
};

TEST_F(LureEffectsTest, ALandingSplashesUpwardsUnlessItIsSonar) {
    // The second argument marks a sonar landing, which must stay without a splash.
    game->OnCastTargetHit({1, -1, 9}, true);
    EXPECT_FALSE(effects->splashEffect->isPlaying());
    game->OnCastTargetHit({1, -1, 9}, false);
    EXPECT_TRUE(effects->splashEffect->isPlaying());
    // The hit lies at height -1. The splash keeps x and z but is lifted to the surface at 0.
    EXPECT_EQ(effects->splashEffect->node()->position(), Vector3(1, 0, 9));
    EXPECT_NEAR(effects->splashEffect->node()->forward().y, 1, 1e-4);
}

TEST_F(LureEffectsTest, TheRippleStartsOnTheThirdFrameOfEachBiteWhereTheLineEntersTheWater) {
    // The second round shows that the count of frames starts anew with each bite, and that the
    // catch ending the first round stopped the ripple.
    for (int bite = 0; bite < 2; ++bite) {
        game->OnFishStateChange(FishBehaviour::FishState::biting);
        runFrames(2);
        EXPECT_FALSE(effects->rippleEffect->isPlaying());
        runFrames();
        EXPECT_TRUE(effects->rippleEffect->isPlaying());
        // Starting the ripple must leave the emission rate at the value given in the fixture.
        EXPECT_EQ(effects->rippleEffect->emission.rateOverDistance, 2);
        EXPECT_NEAR(glm::distance(effects->rippleEffect->node()->position(), {0, 0.1f, 4}), 0, 1e-4);
        game->OnFishStateChange(FishBehaviour::FishState::caught);
    }
}

TEST_F(LureEffectsTest, AFishThatGivesUpSplashesTwiceWithinASecond) {
    game->OnFishStateChange(FishBehaviour::FishState::givingup);
    // The second splash must still be waiting just before half a second has passed.
    runSeconds(0.49);
    EXPECT_FALSE(effects->splashEffectSmall2->isPlaying());
    runSeconds(0.6);
    // About 1.09 seconds have passed. The effects last 5 seconds, so the first splash is still
    // playing when the second is checked.
    EXPECT_TRUE(effects->splashEffectSmall1->isPlaying() && effects->splashEffectSmall2->isPlaying());
}

} // namespace
} // namespace tidelark
