/*
 * Waits for two events, the update of the bags and the arrival of the match's grant, and races the
 * pair against a delay. The handlers only resolve promises; the coroutine awaits them, ends both
 * subscriptions and returns the grant or nothing.
 */
#include "screens/competition/duel/duel_reward_wait.h"

#include "core/events/event_hub.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "services/progression/rewards/reward_service_api.h"

namespace tidelark {
namespace {

Ref<H2HMatchRewardGrant> grantOf(const User& user, const std::string& matchId) {
    if (!user.rewards) return nullptr;
    for (const auto& grant : user.rewards->rewardsToClaim) {
        // Grants of other kinds, and those without a reward definition, are passed over.
        const auto duelGrant = as<H2HMatchRewardGrant>(grant);
        if (duelGrant && duelGrant->h2HRewardsDefn && duelGrant->h2HRewardsDefn->matchId == matchId) return duelGrant;
    }
    return nullptr;
}

} // namespace

Task<Ref<H2HMatchRewardGrant>> waitForDuelReward(Owner subscriber, Ref<User> user, std::string matchId, float seconds) {
    Promise<> bagsKnown;
    Promise<Ref<H2HMatchRewardGrant>> granted;
    eventHub().subscribe<MysteryBoxUpdatedEvent>(subscriber, [bagsKnown] {
        if (bagsKnown.isPending()) bagsKnown.resolve();
    });
    eventHub().subscribe<GlobalRewardsToClaimUpdatedEvent>(subscriber, [user, matchId, granted] {
        // The event may come again after the grant was found, and a promise is resolved only once.
        if (!granted.isPending()) return;
        if (const auto grant = grantOf(*user, matchId)) granted.resolve(grant);
    });
    // Index 0 means that both arrived, 1 that the time ran out. A grant that came without the bag
    // update therefore still yields nothing.
    const int first = co_await whenAny({whenAll({bagsKnown, Promise<>(granted)}), delay(seconds)});
    if (EventHub::instanceValid()) {
        eventHub().unsubscribe<MysteryBoxUpdatedEvent>(subscriber);
        eventHub().unsubscribe<GlobalRewardsToClaimUpdatedEvent>(subscriber);
    }
    co_return first == 0 ? granted.result() : nullptr;
}

} // namespace tidelark
