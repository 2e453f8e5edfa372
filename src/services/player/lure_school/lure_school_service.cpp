/*
 * Works out feature gates, progress and pending rewards by combining the tiers of the game data
 * with the player's data. Game data arrives by event and is indexed by feature; player data
 * arrives in sideband updates and is stored on the user object, not here. The answers are computed
 * afresh from both at each call. Nearly all of them rest on isAvailable, and changes go out as
 * LureSchoolUpdatedEvent.
 */
#include "services/player/lure_school/lure_school_service.h"

#include "connection/connection_service_api.h"
#include "engine/describe/describe.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/sideband_data.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"

namespace tidelark {

static constexpr const char* DEFAULT_GROUP = "Variety_AdventureFirst";

struct SkipLureSchoolItemCommand : ClientCommand {
    struct Params {
        std::string itemToSkip;
    };
};

DESCRIBE(SkipLureSchoolItemCommand::Params) {
    FIELD(itemToSkip);
}

LureSchoolService::LureSchoolService(Ref<ILureSchoolServiceSetupData> setupData)
    : _setupData(std::move(setupData)),
      _userService(getService<UserServiceApi>()),
      _connectionService(getService<ConnectionServiceApi>()) {
    // The callback builds its event from the state at the time it is called, rather than repeating
    // one published earlier.
    _channel =
        eventHub().registerPublisher<LureSchoolUpdatedEvent>(this, [this] { return std::vector{completionEvent()}; });
    eventHub().subscribe<SidebandDataUpdatedEvent>(this, &LureSchoolService::handleSidebandData);
    eventHub().subscribe<GlobalGameDataEvent>(this, &LureSchoolService::handleGlobalGameData);
    eventHub().subscribe<GlobalRewardsToClaimUpdatedEvent>(this, &LureSchoolService::handleRewardsToClaimUpdated);
}

void LureSchoolService::destroy() {
    // At shutdown the hub may be gone before this service, and then there is nothing left to sign
    // off from.
    if (!EventHub::instanceValid()) return;
    eventHub().unsubscribe(this);
    eventHub().unregisterPublisher<LureSchoolUpdatedEvent>(this);
}

Ref<LureSchoolUserData> LureSchoolService::userData() const {
    const auto user = _userService->getUser();
    return user ? user->lureSchool : nullptr;
}

// A player without data or group gets the tiers of DEFAULT_GROUP, so a filled list doesn't mean
// that the school is open: isAvailable still answers no for that player.
std::vector<Ref<LureSchoolItem>> LureSchoolService::getUserLureSchoolItems() const {
    if (!globalGameData) return {};
    const auto data = userData();
    return valueOr(globalGameData->lureSchoolGroups, data && !data->group.empty() ? data->group : DEFAULT_GROUP);
}

Ref<LureSchoolItem> LureSchoolService::getItem(const std::string& itemId) const {
    return firstOrDefault(getUserLureSchoolItems(), [&](const auto& item) { return item->id == itemId; });
}

// True guarantees that userData is present and its group is named, which the other methods rely on
// when they read it unchecked. The last test also fails until game data has arrived, since there
// are no tiers before that.
bool LureSchoolService::isAvailable() const {
    const auto data = userData();
    return data && data->enabled && !data->group.empty() && _setupData->isCastWithWeightTutorialComplete() &&
           !getUserLureSchoolItems().empty();
}

// A feature that no tier of the group unlocks isn't gated at all. Otherwise it opens when its
// first tier is completed or skipped: if that is tier 2, finishing tiers 0 and 1 isn't enough.
bool LureSchoolService::isUnlocked(LureSchoolUnlock checkingFeature) const {
    if (!isAvailable()) return true;
    const auto items = getUserLureSchoolItems();
    const size_t* index = findValue(valueAt(featureUnlockValues, userData()->group), checkingFeature);
    // The index may be from an earlier, longer list of tiers.
    return !index || *index >= items.size() || userData()->isCompletedOrSkipped(items[*index]->id);
}

bool LureSchoolService::isLureSchoolComplete() const {
    const auto isDone = [this](const auto& item) { return userData()->isCompletedOrSkipped(item->id); };
    // The availability test must stay first, as isDone reads userData without a check.
    return !isAvailable() || std::ranges::all_of(getUserLureSchoolItems(), isDone);
}

bool LureSchoolService::isLureSchoolCompleteAndClaimed() const {
    // Stopping early when the school isn't available also keeps pendingTierGrants from running
    // without a user.
    return !isAvailable() || (isLureSchoolComplete() && pendingTierGrants().empty());
}

// Take tiers that require 3 and 5, the first completed and the second active with 2 done. Asked
// for a feature of the second tier, this gives 3 + 2 = 5 of 3 + 5 = 8. Asked for none, it gives 5
// of 0.
LureSchoolServiceApi::Progress LureSchoolService::getProgress(std::optional<LureSchoolUnlock> feature) const {
    const auto data = userData();
    Progress sum;
    for (const auto& item : getUserLureSchoolItems()) {
        const int amountRequired = item->gameActionConfigItem->amountRequired;
        // The active tier is tested first, so it counts with its partial progress even if it is
        // also in one of the lists. Tiers neither active nor done add only to the requirement.
        if (item->id == data->activeItemId) sum.progress += data->itemProgress;
        else if (data->isCompletedOrSkipped(item->id)) sum.progress += amountRequired;
        sum.required += amountRequired;
        if (feature && contains(item->unlocks, *feature)) return sum;
    }
    return {.progress = sum.progress, .required = 0};
}

// Only sends the command. Nothing local changes here, so isUnlocked answers as before until newer
// player data arrives.
Task<> LureSchoolService::skipLureSchoolItem(std::string itemToSkip) {
    return _connectionService->runCommand<SkipLureSchoolItemCommand>({std::move(itemToSkip)});
}

// Needs a logged-in user. The list is copied before filtering, as the erasure would otherwise
// remove the player's other rewards.
std::vector<Ref<RewardGrant>> LureSchoolService::pendingTierGrants() const {
    const auto& rewards = _userService->getUser()->rewards;
    if (!rewards) return {};
    auto grants = rewards->rewardsToClaim;
    std::erase_if(grants, [](const auto& grant) { return grant->reason != GrantReason::lureSchoolTierComplete; });
    return grants;
}

Ref<LureSchoolRewardGrant> LureSchoolService::getLureSchoolRewardGrant(const std::string& id) const {
    for (const auto& pending : pendingTierGrants()) {
        const auto grant = as<LureSchoolRewardGrant>(pending);
        // A grant without a reward definition can't be matched to a tier and is passed over.
        if (grant && grant->lureSchoolRewardDefn && grant->lureSchoolRewardDefn->itemId == id) return grant;
    }
    return nullptr;
}

// Latest means furthest along the list of tiers, not most recent in time: with grants pending for
// tiers 0 and 2, that of tier 2 is returned. Whether a grant was shown isn't recorded here; being
// still unclaimed is what counts. Skipped tiers are left out.
Ref<LureSchoolRewardGrant> LureSchoolService::getLatestNotShownLureSchoolRewardGrant() const {
    if (!isAvailable()) return nullptr;
    Ref<LureSchoolRewardGrant> latest;
    for (const auto& item : getUserLureSchoolItems()) {
        if (!contains(userData()->completedItemIds, item->id)) continue;
        if (const auto grant = getLureSchoolRewardGrant(item->id)) latest = grant;
    }
    return latest;
}

LureSchoolUpdatedEvent LureSchoolService::completionEvent() const {
    return {.completeAndClaimed = isLureSchoolCompleteAndClaimed()};
}

// Completion is worked out at this moment, so the event reports true only if the claimed grant has
// already left rewardsToClaim.
void LureSchoolService::onLureSchoolRewardGrantClaimed() {
    _channel.publishEvent(completionEvent()).done();
}

void LureSchoolService::handleGlobalGameData(const GlobalGameDataEvent& event) {
    // Stored even when empty: without game data there are no tiers, and every feature counts as
    // unlocked.
    globalGameData = event.globalGameData;
    if (!globalGameData) return;
    for (const auto& [group, items] : globalGameData->lureSchoolGroups) {
        auto& firstTierByFeature = featureUnlockValues[group];
        // try_emplace keeps the index already there. In a group seen for the first time, if tiers
        // 1 and 3 both unlock Rods, 1 is recorded and 3 changes nothing.
        for (size_t index = 0; index < items.size(); ++index)
            for (const LureSchoolUnlock feature : items[index]->unlocks) firstTierByFeature.try_emplace(feature, index);
    }
}

void LureSchoolService::handleSidebandData(const SidebandDataUpdatedEvent& event) {
    const auto user = _userService->getUser();
    if (!user || !event.sideband || !event.sideband->LureSchool) return;
    // Must come before the event is built, as completion is read back from the user object.
    user->lureSchool = event.sideband->LureSchool;
    _channel.publishEvent({.completeAndClaimed = isLureSchoolCompleteAndClaimed(), .updatedData = user->lureSchool})
        .done();
}

void LureSchoolService::handleRewardsToClaimUpdated() {
    // The test for game data matters because a school without tiers counts as complete, and would
    // be announced as such before its data has come. An unfinished school publishes nothing here.
    if (globalGameData && isLureSchoolCompleteAndClaimed()) _channel.publishEvent({.completeAndClaimed = true}).done();
}

} // namespace tidelark
