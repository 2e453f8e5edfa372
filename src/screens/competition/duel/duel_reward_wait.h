// How a duel's results wait for the match's reward: the server grants it once the bags have been updated, and results
// shown again, whose reward was claimed before, may get none at all.
#pragma once

#include "engine/async/promise.h"

namespace tidelark {

struct H2HMatchRewardGrant;
struct User;

/// The grant of `matchId` among the user's rewards to claim, once the bags are known too; empty when it has not come
/// within `seconds` of game time. Either way `subscriber` listens to neither afterwards: the results then say that the
/// reward comes later, and the menu's claim brings it.
Task<Ref<H2HMatchRewardGrant>> waitForDuelReward(Owner subscriber, Ref<User> user, std::string matchId, float seconds);

} // namespace tidelark
