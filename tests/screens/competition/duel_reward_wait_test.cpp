// A duel's results wait for the match's grant, and for no longer than they are given.
#include "core/events/event_hub.h"
#include "screens/competition/duel/duel_reward_wait.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

// Carries the match id alone, which is what tells one duel's grant from another's.
Ref<H2HMatchRewardGrant> grantFor(const char* matchId) {
    auto grant = makeRef<H2HMatchRewardGrant>();
    grant->h2HRewardsDefn = makeRef<h2HRewardsDefn>();
    grant->h2HRewardsDefn->matchId = matchId;
    return grant;
}

class DuelRewardWait : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The publisher and the waiting screen are separate nodes, so counting what the screen
        // listens to is not disturbed by the services.
        host = Node::create("Services");
        bags = eventHub().registerPublisher<MysteryBoxUpdatedEvent>(host);
        rewards = eventHub().registerPublisher<GlobalRewardsToClaimUpdatedEvent>(host);
        results = Node::create("Results");
        user->rewards = makeRef<Rewards>();
    }

    // Waits for match "m1" for at most 10 seconds; the timings below are set around that limit.
    Task<Ref<H2HMatchRewardGrant>> wait() { return waitForDuelReward(results, user, "m1", 10); }
    // The grant goes into the user's list before the event is sent, because the event carries no
    // grant and a listener has to look there.
    void grant(const char* matchId) {
        user->rewards->rewardsToClaim.push_back(grantFor(matchId));
        rewards.publishEvent().done();
        runFrames();
    }
    void bagsKnown() {
        bags.publishEvent().done();
        runFrames();
    }
    /// How many of the two the wait still listens to: a second subscription of one owner to one type throws.
    int subscriptions() { return holds<MysteryBoxUpdatedEvent>() + holds<GlobalRewardsToClaimUpdatedEvent>(); }
    // Probes by subscribing for the same owner. Success means the wait was not listening, and the
    // probe is then withdrawn at once; left in place, it would make the next count wrong. A throw
    // means the wait holds the place, and nothing was added.
    template <class Event>
    bool holds() {
        try {
            eventHub().subscribe<Event>(results, [] {});
        } catch (const std::exception&) {
            return true;
        }
        eventHub().unsubscribe<Event>(results);
        return false;
    }

    Handle<Node> host, results;
    EventHubChannel<MysteryBoxUpdatedEvent> bags;
    EventHubChannel<GlobalRewardsToClaimUpdatedEvent> rewards;
    Ref<User> user = makeRef<User>();
};

TEST_F(DuelRewardWait, TheMatchsGrantComesOnceTheBagsAreKnownAndThenNothingIsListenedTo) {
    const auto waited = wait();
    // Lets the wait start listening before the first event is published.
    runFrames();
    grant("another match");
    grant("m1");
    // The right grant has come, but the bags have not been announced yet, and the wait needs both.
    EXPECT_TRUE(waited.isPending());
    bagsKnown();
    ASSERT_FALSE(waited.isPending());
    ASSERT_TRUE(waited.result());
    EXPECT_EQ(waited.result()->h2HRewardsDefn->matchId, "m1");
    EXPECT_EQ(subscriptions(), 0);
}

TEST_F(DuelRewardWait, WithoutTheGrantOrTheBagsInTimeItEndsEmptyAndListensNoMore) {
    struct Case {
        const char* name;
        bool bags, granted;
    };
    for (const auto [name, bagsCome, granted] :
         {Case{"no grant", true, false}, Case{"no bags", false, true}, Case{"nothing", false, false}}) {
        // The previous case ends by adding a grant for "m1"; left in the list, it could satisfy
        // this case's wait.
        user->rewards->rewardsToClaim.clear();
        const auto waited = wait();
        runFrames();
        if (bagsCome) bagsKnown();
        if (granted) grant("m1");
        // At 9 of the 10 seconds the wait is still open and listens to both events, even to one
        // that has already come. Another 1.5 seconds take it past the limit.
        runSeconds(9);
        EXPECT_TRUE(waited.isPending()) << name;
        EXPECT_EQ(subscriptions(), 2) << name;
        runSeconds(1.5);
        ASSERT_FALSE(waited.isPending()) << name;
        EXPECT_FALSE(waited.result()) << name;
        EXPECT_EQ(subscriptions(), 0) << name;

        // A grant that comes later is left for the menu's claim.
        grant("m1");
        // Both conditions are now met, but the wait has ended and its empty result must stay as it
        // is.
        bagsKnown();
        EXPECT_FALSE(waited.result()) << name;
    }
}

} // namespace
} // namespace tidelark
