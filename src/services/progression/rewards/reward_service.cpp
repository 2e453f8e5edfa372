/*
 * Holds the player's pending reward grants, claims them on the server and tells subscribers about
 * both. Grants arrive and leave through handleSidebandData, which edits the list on the user, and
 * the claim methods all run through one template that publishes the outcome. Lookups by reward id
 * read the static game data, kept from its event. That data is also edited in place: fixupRewards
 * writes the player's location into rod packs.
 */
#include "services/progression/rewards/reward_service.h"

#include "connection/connection_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/pack_items_preview.h"
#include "services/player/sideband_data.h"
#include "services/player/user_events.h"
#include "services/progression/rewards/reward_commands.h"
#include "services/progression/tournaments/tournament_service_api.h"

namespace tidelark {

namespace {

/// A reward that once lacked a location keeps following the player's.
void placeRodPacks(RewardItem& reward, const std::string& autoLocation) {
    if (!reward.packItemsPreview) return;
    for (const auto& pack : reward.packItemsPreview->rodPackItems)
        for (auto& rule : pack->rules)
            for (auto& weight : rule.weights) {
                // Filling an empty location erases the sign that it was empty, so the flag on the
                // reward remembers it. An empty location becomes "A" on the first run; when the
                // player's is "B" on the next, the flag lets "A" be replaced, where the text alone
                // would look like a fixed location.
                const bool follows = reward.metadata && reward.metadata->usesRodPackAutoLocation;
                if (!follows && !weight.location.empty()) continue;
                if (!reward.metadata) reward.metadata = makeRef<RewardItem::MetaData>();
                reward.metadata->usesRodPackAutoLocation = true;
                weight.location = autoLocation;
            }
}

/// Whether any was new.
bool addGrants(std::vector<Ref<RewardGrant>>& pending, const std::vector<Ref<RewardGrant>>& added) {
    const size_t countBefore = pending.size();
    // Each id is compared with the growing list, so repeats within one batch are dropped too: 1, 2
    // plus 2, 3, 3 gives 1, 2, 3 and true; plus 2 alone gives false.
    for (const auto& grant : added)
        if (std::ranges::none_of(pending, [&](const auto& held) { return held->grantId == grant->grantId; }))
            pending.push_back(grant);
    return pending.size() != countBefore;
}

} // namespace

RewardService::RewardService() {
    _rewardsToClaimChannel = eventHub().registerPublisher<GlobalRewardsToClaimUpdatedEvent>(this, [this] {
        return std::vector{GlobalRewardsToClaimUpdatedEvent{.rewardsToClaim = getFilteredRewardsToClaim()}};
    });
    // Registered without a snapshot function, unlike the channel above: a claim is news once, not
    // a state.
    _claimedChannel = eventHub().registerPublisher<ClaimedRewardGrantsEvent>(this);
    eventHub().subscribe<GlobalGameDataEvent>(
        this, [this](const GlobalGameDataEvent& event) { globalGameData = event.globalGameData; });
    eventHub().subscribe<UserLoginEvent>(this, &RewardService::fixupRewards);
    eventHub().subscribe<TournamentUserDataUpdatedEvent>(this, &RewardService::fixupRewards);
}

Ref<RewardItem> RewardService::rewardItemFromRewardId(const std::string& rewardId) const {
    return globalGameData ? valueOr(globalGameData->rewards, rewardId) : nullptr;
}

std::vector<Ref<RewardGrant>> RewardService::getFilteredRewardsToClaim() const {
    if (!user() || !user()->rewards) return {};
    return user()->rewards->rewardsToClaim;
}

// The ids are taken by value because the coroutine may outlive the caller's arguments while it
// waits.
template <class Command>
Task<std::vector<Ref<ClaimedRewardGrant>>> RewardService::claim(std::vector<std::int64_t> grantIds,
                                                                GrantReason grantReason) {
    // If this throws, neither event goes out. The claim itself takes nothing off the pending list;
    // handleSidebandData does that.
    const auto result = co_await connectionService->runCommand<Command>({grantReason, grantIds});
    _claimedChannel.publishEvent({.claimedRewardGrants = result->claimedRewardGrants}).done();
    publishRewardsToClaim();
    co_return result->claimedRewardGrants;
}

Task<std::vector<Ref<ClaimedRewardGrant>>> RewardService::claimRewardGrants(std::vector<std::int64_t> grantIds,
                                                                            GrantReason grantReason) {
    return claim<ClaimRewardGrantsCommand>(std::move(grantIds), grantReason);
}

Task<Ref<ClaimedRewardGrant>> RewardService::claimRewardGrant(std::int64_t grantId, GrantReason grantReason) {
    const auto claimed = co_await claimRewardGrants({grantId}, grantReason);
    // Calling front() on an empty list is undefined, so an empty reply becomes an error.
    if (claimed.empty()) throw InvalidOperation(fmt::format("Reward grant {} was not claimed", grantId));
    co_return claimed.front();
}

Task<Ref<ClaimedRewardGrant>> RewardService::tryClaimRewardGrant(std::int64_t grantId, GrantReason grantReason) {
    const auto claimed = co_await claim<refusable::ClaimRewardGrantsCommand>({grantId}, grantReason);
    if (claimed.empty()) throw InvalidOperation(fmt::format("Reward grant {} was not claimed", grantId));
    co_return claimed.front();
}

void RewardService::handleSidebandData(const SidebandData& sideband) {
    // Stops before the next step, so a message without reward news doesn't create an empty
    // Rewards.
    if (!sideband.rewardsAdded && !sideband.rewardGrantIdsRemoved && !sideband.passiveBonuses) return;
    if (!user()->rewards) user()->rewards = makeRef<Rewards>();
    const auto rewards = user()->rewards;

    if (sideband.rewardsAdded && addGrants(rewards->rewardsToClaim, *sideband.rewardsAdded)) publishRewardsToClaim();
    // Runs after the additions, so a grant both added and removed by one message ends up gone.
    // Removal alone publishes nothing.
    if (const auto& removed = sideband.rewardGrantIdsRemoved)
        std::erase_if(rewards->rewardsToClaim, [&](const auto& grant) { return removed->contains(grant->grantId); });
    if (sideband.passiveBonuses) rewards->passiveBonuses = *sideband.passiveBonuses;
}

void RewardService::publishRewardsToClaim() {
    _rewardsToClaimChannel.publishEvent({.rewardsToClaim = getFilteredRewardsToClaim()}).done();
}

void RewardService::fixupRewards() {
    if (!globalGameData || !user() || !user()->tournamentUserData) return;
    for (const auto& [id, reward] : globalGameData->rewards)
        placeRodPacks(*reward, user()->tournamentUserData->rodPackAutoLocation);
}

} // namespace tidelark
