/*
 * Runs the chain of pop-ups that follows a return to the menu, against a server that garbles the
 * answers to claim commands. Tests queue reward grants or ended adventures on the logged-in user,
 * start the chain with processModals and check how its promise settles. Since a claim that fails
 * leaves its grant waiting, a later run has work again. Several tests also check that the input
 * lock is let go, because a lock left behind would block the player. The last test covers which
 * messages are due.
 */
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/navigation.h"
#include "screens/competition/adventures/adventures_processor.h"
#include "screens/store/offers/messaging_processor.h"
#include "services/player/messages/message_item.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user_service_api.h"
#include "services/progression/adventures/adventure_rewards.h"
#include "services/progression/adventures/adventure_service_api.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "services/progression/tournaments/tournament_reward_defn.h"
#include "tests/app/booted_game.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {
namespace {

class PopUpSequence : public BootedGame {
protected:
    void SetUp() override {
        boot();
        FTUEManager::instance()->currentUpgradeAndEquipLureTutorialSteps = FTUEManager::UpgradeStep::DONE;
        // With these answers unreadable, the claims fail on the client although the server is
        // reachable.
        host->faults().garbledCommands = {"ClaimRewardGrantsCommand", "GetTournamentInfoCommand",
                                          "ClaimAdventureRewardCommand"};
        runSeconds(1);
    }

    // The grant is already in the waiting list when it is returned; callers fill in its definition
    // through the shared reference. Ids count up from the list's size, so an empty list gives 400,
    // 401, 402, distinct as long as nothing is removed between calls.
    template <class Grant>
    static Ref<Grant> addGrant(GrantReason reason) {
        auto& waiting = loggedInUser()->rewards->rewardsToClaim;
        const auto grant = makeRef<Grant>();
        grant->grantId = 400 + std::ssize(waiting);
        grant->reason = reason;
        waiting.push_back(grant);
        return grant;
    }
};

TEST_F(PopUpSequence, RunsOnceAtATimeAndOutlivesFailedClaims) {
    addGrant<PrizeWheelSpinRewardGrant>(GrantReason::prizeWheelSpin);
    addGrant<H2HMatchRewardGrant>(GrantReason::h2hMatch);
    addGrant<DefaultRewardGrant>(GrantReason::adventureGroupComplete);

    const auto sequence = navigation().processModals();
    EXPECT_TRUE(sequence.isPending());
    // A call made while a sequence runs resolves at once and does not start a second one.
    EXPECT_TRUE(navigation().processModals().isResolved());
    await(sequence);
    // The lock may be released slightly after the promise settles, hence the short wait.
    EXPECT_TRUE(runUntil([] { return !InputLockManager::instance()->isLocked(); }, 1));
    EXPECT_TRUE(navigation().processModals().isPending()) << "The grants wait for the next run";
}

TEST_F(PopUpSequence, AFailedTournamentClaimEndsTheSequenceAndTheNextRunTriesAgain) {
    // A tournament without a configuration is claimed with the final batch, which fails.
    addGrant<TournamentRewardGrant>(GrantReason::tournamentComplete)->tournamentRewardDefn =
        makeRef<TournamentRewardDefn>();
    // Over for an hour but still among the active adventures, so its reward is due. The grant
    // below refers to it by the id "spring".
    const auto ended = makeRef<UserAdventure>();
    ended->id = "spring";
    ended->expirationTime = TimeUtil::now() - Duration::fromHours(1);
    loggedInUser()->adventures = makeRef<AdventureUserData>();
    loggedInUser()->adventures->activeAdventures["spring"] = ended;
    addGrant<AdventureGroupRewardGrant>(GrantReason::adventureGroupComplete)->adventureGroupRewardDefn =
        makeRef<AdventureGroupRewardDefn>(0, "spring");
    int adventureScreens = 0;
    // Redefines the reward screen to count its loads. The counter stays at 0 only if the sequence
    // stops before the adventure step.
    Scenes::define("ui_modalMenu_event_autoClaim", {noOwner, [&] {
                                                        ++adventureScreens;
                                                        return std::vector<Ref<Node>>();
                                                    }});

    const auto sequence = navigation().processModals();
    // Polled until it settles, because a rejection is the expected outcome here and is checked
    // next.
    ASSERT_TRUE(runUntil([&] { return !sequence.isPending(); }));
    EXPECT_TRUE(sequence.isRejected());
    sequence.catch_(noOwner, [] {}).done();
    EXPECT_EQ(adventureScreens, 0) << "The steps after the failed one do not run";
    EXPECT_TRUE(runUntil([] { return !InputLockManager::instance()->isLocked(); }, 1));
    // Both the tournament grant and the adventure grant are still waiting, so the next run is
    // pending again.
    EXPECT_EQ(loggedInUser()->rewards->rewardsToClaim.size(), 2u);
    EXPECT_TRUE(navigation().processModals().isPending());
}

TEST_F(PopUpSequence, AFailedAdventureClaimEndsWithNothingPresented) {
    // The await has to return even though nothing can be claimed, and no lock may stay behind.
    await(AdventuresProcessor::claimUnclaimedAdventureRewards(*getService<AdventureServiceApi>(), "no such adventure"));
    EXPECT_FALSE(InputLockManager::instance()->isLocked());
}

TEST_F(PopUpSequence, AnAdventureIsTriedOnceDespiteASecondPlacementAndAScreenThatFails) {
    const auto ended = makeRef<UserAdventure>();
    ended->id = "spring";
    ended->expirationTime = TimeUtil::now() - Duration::fromHours(1);
    loggedInUser()->adventures = makeRef<AdventureUserData>();
    loggedInUser()->adventures->activeAdventures["spring"] = ended;
    // Has the adventure reason but not the adventure grant type, so it carries no adventure id.
    // The sequence must get past it.
    addGrant<DefaultRewardGrant>(GrantReason::adventureGroupComplete);
    // Two grants for the same adventure, numbered 0 and 1. They must lead to one attempt, not two.
    for (int copy = 0; copy < 2; ++copy)
        addGrant<AdventureGroupRewardGrant>(GrantReason::adventureGroupComplete)->adventureGroupRewardDefn =
            makeRef<AdventureGroupRewardDefn>(copy, "spring");

    int tries = 0;
    // A scene without nodes has no controller to show, which makes the screen fail after it has
    // been counted.
    const auto emptyScene = [&] {
        ++tries;
        return std::vector<Ref<Node>>();
    };
    Scenes::define("ui_modalMenu_event_autoClaim", {noOwner, emptyScene});
    await(navigation().processModals());
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(InputLockManager::instance()->isLocked());
}

TEST_F(PopUpSequence, OnlyDueMessagesAreShown) {
    // Apart from "due", each message has one reason to be held back: another channel, a state that
    // says it was seen, or an offer whose store item is not available.
    host->push(server::Json::parse(R"({"topic": "messaging", "type": "MessagesUpdatedMessage",
      "orderedIds": ["due", "elsewhere", "seen", "offer"], "updatedMessages": {
        "due": {"id": "due", "channels": ["Main Menu"], "type": "MOTDMessageItem"},
        "elsewhere": {"id": "elsewhere", "channels": ["Boot Flow"], "type": "MOTDMessageItem"},
        "seen": {"id": "seen", "channels": ["Main Menu"], "type": "MOTDMessageItem"},
        "offer": {"id": "offer", "channels": ["Main Menu"], "contextualOffer": {"storeItemIds": ["inactive"]},
                  "type": "MOTDMessageItem"}}})"));
    runSeconds(1);
    // The time in the state lies an hour ahead, so "seen" is not due until then.
    loggedInUser()->messagingUserStates["seen"] =
        makeRef<MessagingUserState>("seen", TimeUtil::now() + Duration::fromHours(1));

    // Joins the ids in the order returned, each followed by a space, so one comparison checks both
    // selection and order.
    const auto due = [](const std::optional<std::string>& channel, bool bypassTimeCheck) {
        std::string ids;
        for (const auto& message :
             MessagingProcessor::getAllMOTDMessageItems(*getService<MessagingServiceApi>(), channel, bypassTimeCheck))
            ids += message->id + " ";
        return ids;
    };
    EXPECT_EQ(due("Main Menu", false), "due ");
    // Without a channel "elsewhere" returns, and without the time check "seen" does. "offer" stays
    // out, as neither argument lifts the condition on its store item.
    EXPECT_EQ(due({}, true), "due elsewhere seen ");
}

} // namespace
} // namespace tidelark
