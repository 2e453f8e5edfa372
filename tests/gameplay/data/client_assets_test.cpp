/*
 * Loads real fish and rod assets and checks the properties that code elsewhere can lean on: a
 * fish's measured size, its named joints, and the events and poses of the rod's animator. The
 * animations are run in game time, so the checks hold for the clips and state machine together and
 * not for a single pose.
 */
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/templates/instantiate.h"
#include "gameplay/data/client_assets.h"
#include "gameplay/fish/fish_model_helper.h"
#include "gameplay/rod/rod_behaviour.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

using ClientAssetsTest = CoreTest;

TEST_F(ClientAssetsTest, AFishMeasuresTheSameWhereverItIsAndStaysOnItsHookAsItSwims) {
    const auto pike = loadResource<FishData>("location_1/Fish/northern_pike");
    const Bounds atRest = FishModelHelper::getFishBounds(pike->fishTemplate->prototype);
    EXPECT_NEAR(atRest.size().z, 0.93, 0.05);
    // The body lies behind the origin along z, which puts the front end, where the hook holds it,
    // at the node's own position.
    EXPECT_NEAR(atRest.max().z, 0, 0.02);

    const auto fish = instantiate(pike->fishTemplate);
    fish->setPosition({3, 4, 5});
    fish->setEulerAngles({20, 90, 0});
    // Turned by 90 degrees, a box along the world's axes would have the length in x. The same z
    // size shows that the fish is measured in its own frame, and the next check that measuring
    // doesn't move it.
    EXPECT_NEAR(FishModelHelper::getFishBounds(fish).size().z, atRest.size().z, 0.01);
    EXPECT_EQ(fish->position(), Vector3(3, 4, 5));
    EXPECT_TRUE(FishModelHelper::FindFishBody(fish));
    EXPECT_TRUE(FishModelHelper::GetCameraLookAtFromFishTransform(fish));

    const Vector3 tail = fish->findDescendant("spine_9")->position();
    fish->getComponent<Animator>()->setBool("swimming", true);
    runSeconds(0.6);
    // The hook joint must stay exactly on the node while the spine moves, or a swimming fish would
    // drift off the line.
    EXPECT_EQ(fish->findDescendant("C_HOOK_jnt")->position(), fish->position());
    EXPECT_GT(glm::distance(fish->findDescendant("spine_9")->position(), tail), 0.005);
    EXPECT_NEAR(FishModelHelper::getFishBounds(fish).size().z, atRest.size().z, 0.05);
}

TEST_F(ClientAssetsTest, TheRodRaisesItsCastAndHookMomentsAndComesBackToRest) {
    const auto model = instantiate(loadResource<RodData>("location_1/Rods/location_1_rod_7")->rodTemplate);
    const auto rod = model->getComponent<RodBehaviour>();
    const auto animator = model->getComponent<Animator>();
    int casts = 0, hooks = 0;
    rod->onRodCast.connect(rod, [&] {
        ++casts;
        // Lowers the flag from inside the event, so the animator isn't left casting when it later
        // has to return to idle.
        animator->setBool("isCasting", false);
    });
    rod->onRodHooked.connect(rod, [&] { ++hooks; });

    // Zero and two seconds stand for a tap and a long hold; in either case the cast waits for
    // `castSuccess`.
    for (const double held : {0.0, 2.0}) {
        casts = hooks = 0;
        animator->setBool("isCasting", true);
        runSeconds(held);
        EXPECT_EQ(casts, 0);
        animator->setTrigger("castSuccess");
        runSeconds(3);
        // Taken after the cast has played out and before reeling starts, so the drop of over 0.3
        // below is due to reeling alone.
        const float restingTip = rod->rodTip->position().y;
        animator->setBool("isReeling", true);
        runSeconds(2);
        EXPECT_LT(rod->rodTip->position().y, restingTip - 0.3f);
        animator->setBool("isReeling", false);
        runSeconds(1);
        EXPECT_TRUE(animator->isInState("IDLE"));
        // Counted after the full cycle, so an event raised again by reeling or by the return to
        // idle would show.
        EXPECT_EQ(casts, 1);
        EXPECT_EQ(hooks, 1);
    }
}

} // namespace
} // namespace tidelark
