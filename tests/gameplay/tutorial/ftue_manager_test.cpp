/*
 * Runs the tutorial manager in a booted game against a test host, to check how progress is
 * restored, when the tutorial counts as complete, and how its steps end. Progress lives in two
 * places: the steps in the client settings and the stages on the user, and restoring weighs one
 * against the other. The steps that lock input are checked both when they succeed and when the
 * server's answer to a stage update is garbled. Stored results are read back from the host after
 * time has been run for them to arrive.
 */
#include "core/startup/service_locator.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/save_client_settings.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {
namespace {

using CastStep = FTUEManager::CastStep;
using UpgradeStep = FTUEManager::UpgradeStep;
using H2HStep = FTUEManager::H2HStep;

class Tutorial : public BootedGame {
protected:
    void SetUp() override { boot(); }

    static FTUEManager& tutorial() { return *FTUEManager::instance(); }
    // Looks only for the tutorial's own key, so locks held under other keys do not count.
    static bool isLocked() { return InputLockManager::instance()->hasLock(FTUEManager::grantLockKey); }

    void failStages() { host->faults().garbledCommands = {"UpdateFtueStageCommand"}; }

    // Both sources must be replaced before restoreProgress() runs, since it decides from the two
    // together.
    static void restore(const ClientSettings::FTUESteps& steps, const OrderedSet<std::string>& stages) {
        clientSettings().ftueSteps = steps;
        loggedInUser()->ftueStages = stages;
        tutorial().restoreProgress();
    }
};

TEST_F(Tutorial, ResumesWhereTheStepsAndStagesLeftIt) {
    // A completed stage overrules an earlier step: LURE becomes DONE once
    // castAndLureTutorialComplete is there. A stored DONE without its stage does not count and
    // starts again at the first step, as does an unknown name. The later stage also finishes the
    // earlier part, so the last row ends with both DONE.
    const struct {
        const char *cast, *upgrade;
        OrderedSet<std::string> stages;
        CastStep expectedCast;
        UpgradeStep expectedUpgrade;
    } regular[] = {
        {"LURE", "nonsense", {}, CastStep::LURE, UpgradeStep::UPGRADE},
        {"DONE", "DONE", {}, CastStep::CAST, UpgradeStep::UPGRADE},
        {"LURE", "WEIGHT", {"castAndLureTutorialComplete"}, CastStep::DONE, UpgradeStep::WEIGHT},
        {"CAST", "HANDOFF", {"upgradeAndEquipLureTutorialComplete"}, CastStep::DONE, UpgradeStep::DONE},
    };
    for (const auto& row : regular) {
        SCOPED_TRACE(row.upgrade);
        restore({.currentCastStep = row.cast, .currentUpgradeStep = row.upgrade}, row.stages);
        EXPECT_EQ(tutorial().currentCastAndLureTutorialStep, row.expectedCast);
        EXPECT_EQ(tutorial().currentUpgradeAndEquipLureTutorialSteps, row.expectedUpgrade);
    }
    // The server has the upgrade that the lost game asked for, so the copies for another are gone.
    getService<FishServiceApi>()->getUserLure(loggedInUser(), FTUEManager::getUpgradeLureFish())->level = 2;
    // The stored step is still UPGRADE, but the lure is already at level 2, so the tutorial goes
    // on to EQUIP instead of asking for an upgrade again.
    restore({.currentCastStep = "DONE", .currentUpgradeStep = "UPGRADE"}, {"castAndLureTutorialComplete"});
    EXPECT_EQ(tutorial().currentUpgradeAndEquipLureTutorialSteps, UpgradeStep::EQUIP);

    // The flag must be set before the second table, whose rows restore the head-to-head steps.
    loggedInUser()->isH2hFtue = true;
    // A stage moves an earlier step forward, as OPEN_GIFT goes to LURE_1 when its stage is
    // complete. A step already beyond that stage is kept, as PLAY_H2H is with the same stage.
    const struct {
        const char *stored, *stage;
        H2HStep expected;
    } headToHead[] = {
        {"nonsense", "", H2HStep::CAST},
        {"OPEN_GIFT", "h2hOpenGiftComplete", H2HStep::LURE_1},
        {"PLAY_H2H", "h2hOpenGiftComplete", H2HStep::PLAY_H2H},
        {"CAST", "h2hComplete", H2HStep::LURE_2},
        {"PLAY_AGAIN", "h2h2ndLureUpgradeComplete", H2HStep::DONE},
    };
    for (const auto& row : headToHead) {
        restore({.currentH2HStep = row.stored}, {row.stage});
        EXPECT_EQ(tutorial().currentH2hTutorialStep, row.expected) << row.stored;
    }
}

TEST_F(Tutorial, EndsOnlyWhenTheServerEchoesTheLastStage) {
    // The subscription has no owner to end it, so the handler shares the count instead of
    // referring to a local of the test.
    const auto announcements = makeRef<int>(0);
    eventBus().Subscribe<FTUECompleteEvent>(noOwner, [announcements] { ++*announcements; });

    // The calls follow the order in which a player gets through the tutorial. They end at HANDOFF
    // with two stages stored, which is not yet completion.
    tutorial().setCatchFishTutorialComplete();
    tutorial().onLureButtonPressed();
    tutorial().setUpgradeLureTutorialComplete();
    tutorial().setEquipLureTutorialComplete();
    tutorial().setWeightBoostTutorialComplete();
    tutorial().setCastWithWeightTutorialComplete();
    runSeconds(1);
    EXPECT_EQ(host->playerValue("clientSettings.ftueSteps.currentUpgradeStep"), "HANDOFF");
    EXPECT_EQ(host->playerValue("ftueStages").size(), 2u);
    EXPECT_FALSE(tutorial().isFTUEComplete());

    // This stage is sent directly through the service; completion and its single announcement
    // follow from the server's answer.
    await(getService<FtueServiceApi>()->updateStage(FtueServiceApi::FTUE_MILESTONE_1_COMPLETE));
    runSeconds(1);
    EXPECT_TRUE(tutorial().isFTUEComplete());
    EXPECT_EQ(*announcements, 1);
}

// A second call while the step runs returns the same task. With stage updates failing, the task
// must still finish and release the lock, after which a further call starts a new one.
TEST_F(Tutorial, TheGiftStepRunsOnceAtATimeAndEndsAfterAFailure) {
    failStages();
    const auto step = tutorial().doH2hGiftStep();
    EXPECT_TRUE(step == tutorial().doH2hGiftStep());
    EXPECT_TRUE(isLocked());
    await(step);
    EXPECT_FALSE(isLocked());
    EXPECT_FALSE(step == tutorial().doH2hGiftStep());
}

TEST_F(Tutorial, TheIncentiveFreesInputBeforeItsPresentation) {
    EXPECT_TRUE(tutorial().doFBIncentiveStep().isResolved()) << "A guest is owed nothing";

    const auto step = tutorial().doFBIncentiveStep(true);
    EXPECT_TRUE(isLocked());
    // The lock goes while the task is still pending; if it were held to the end, the player could
    // not give the tap that the presentation waits for.
    ASSERT_TRUE(runUntil([] { return !isLocked(); }));
    EXPECT_TRUE(step.isPending()) << "The presentation waits for a tap";
}

// There is no tap here, so the await returns only if the failure ends the step without the
// presentation.
TEST_F(Tutorial, AFailedIncentiveStillEnds) {
    failStages();
    await(tutorial().doFBIncentiveStep(true));
    EXPECT_FALSE(isLocked());
}

TEST_F(Tutorial, AFinishedGuideIsStored) {
    const auto guides = GuidedStepsManager::instance();
    EXPECT_FALSE(guides->lureGuideComplete());
    guides->setLureGuideComplete();
    // Time for the setting to reach the host, where it is stored as 1. The other guide must stay
    // untouched.
    runSeconds(1);
    EXPECT_TRUE(guides->lureGuideComplete());
    EXPECT_FALSE(guides->chanceGuideComplete());
    EXPECT_EQ(host->playerValue("clientSettings.guidedSteps.lureGuide"), 1);
}

} // namespace
} // namespace tidelark
