/*
 * Tests the prize wheel on two levels: the rotor alone, which must stop with the asked slot on
 * top, and the booted screen, which must get from spinning to claiming even when the grant names
 * slots the wheel does not have. The screen's progress is read from its two input locks.
 */
#include "screens/rewards/prize_wheel/ui_prize_wheel_controller.h"
#include "screens/rewards/prize_wheel/wheel_rotor.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user_service_api.h"
#include "services/progression/prize_wheel/prize_wheel.h"
#include "tests/app/booted_game.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

using WheelRotorTest = EngineTest;
using PrizeWheelScreen = BootedGame;

TEST_F(WheelRotorTest, ItComesToRestWithTheChosenSlotAtTheTop) {
    const auto rotor = Node::create("Wheel")->addComponent<WheelRotor>();
    // The repeated 7 covers stopping twice running at the same slot.
    for (const int slot : {3, 0, 7, 7, 1}) {
        rotor->spin();
        runSeconds(1);
        rotor->stopAt(slot);
        runSeconds(1.5);
        // Slots lie 45 degrees apart, clockwise from the top: slot 3 is at 135 degrees. Once
        // turned by the wheel, that direction must point up, and 0.9999 leaves under one degree of
        // error.
        const float angle = glm::radians(45.0f * float(slot));
        EXPECT_GT(rotor->node()->transformDirection({std::sin(angle), std::cos(angle), 0}).y, 0.9999f) << slot;
    }
}

TEST_F(PrizeWheelScreen, ASlotThatTheWheelLacksStillEndsTheSpinAndIsClaimed) {
    boot();
    const auto screen = await(SceneUtils::LoadSceneAsyncAndShow<UIPrizeWheelController>("ui_prizeWheel"));
    const auto grant = makeRef<PrizeWheelSpinRewardGrant>();
    grant->grantId = 77;
    grant->reason = GrantReason::prizeWheelSpin;
    grant->rewardDefn = makeRef<PrizeWheelSpinRewardDefn>();
    // One index past the last slot, 7, and one below the first.
    grant->rewardDefn->slotIndexes = {8, -1};
    loggedInUser()->rewards->rewardsToClaim.push_back(grant);

    screen->displaySpins(grant->grantId).done();
    const auto locks = InputLockManager::instance();
    EXPECT_TRUE(locks->hasLock("PRIZE_WHEEL_ANIMATION_LOCK"));
    EXPECT_TRUE(runUntil([&] { return locks->hasLock("PRIZE_WHEEL_REWARD_LOCK"); }));
    EXPECT_FALSE(locks->hasLock("PRIZE_WHEEL_ANIMATION_LOCK"));
}

} // namespace
} // namespace tidelark
