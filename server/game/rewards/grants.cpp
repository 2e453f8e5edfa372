/*
 * Keeps rewards waiting as grants until the client claims them by id and reason; a claim removes
 * each grant from the player's list, gives its rewards and answers with them grouped by grant.
 */
#include "server/game/rewards/grants.h"

#include "server/commands/command.h"
#include "server/game/records/grants.h"
#include "server/game/rewards/rewards.h"

#include <algorithm>

namespace tidelark::server {
namespace {

Json takeGrant(Player& player, const Json& grantId, const Json& reason) {
    auto& grants = grantsOf(player).items();
    const auto found = std::ranges::find_if(grants, [&](const Json& item) {
        const Grant grant(item);
        return grant.grantId() == grantId && grant.reason() == reason;
    });
    require(found != grants.end(), "No such grant is waiting");
    // Moved out before the erase, which destroys the element. An id repeated in one request
    // therefore finds nothing the second time, unless another grant matches.
    auto grant = std::move(*found);
    grants.erase(found);
    return grant;
}

/// A wheel grant holds a reward for each of its spins.
Json::Array rewardsOf(const Json& json) {
    const Grant grant(json);
    // Returned by value, as the caller passes a temporary grant that is gone before its loop runs.
    return !grant.rewardDefn().isNull() ? grant.wheelRewardItems().items() : Json::Array(1, grant.rewardItem());
}

Json claimGrants(Call& call) {
    auto claimed = Json::array();
    for (const auto& grantId : call.params["grantIds"].items()) {
        auto rewarded = Json::array();
        for (const auto& reward : rewardsOf(takeGrant(call.player, grantId, call.params["grantReason"])))
            rewarded.append(giveReward(call.player, reward));
        claimed.append({{"grantId", grantId}, {"rewardedItems", rewarded}});
    }
    return {{"claimedRewardGrants", claimed}};
}

const Command claimRewardGrants{"ClaimRewardGrantsCommand", claimGrants};

} // namespace

Json& addGrant(Player& player, std::string_view kind, std::string_view reason, const Json& reward) {
    // The reason stored here is the one a claim must name.
    return grantsOf(player).append(newGrant(player.nextSerial(), formatTime(player.now), reason, reward, kind));
}

} // namespace tidelark::server
