/*
 * Feeds the badges for goals, new rods, season rewards, messages and free rewards. Each controller
 * subscribes in onCreate to the events that change its count and passes the new number to
 * UpdateBadges. The season, message and free reward badges start from the data that the event
 * carries. The goal and rod badges read the logged-in user instead and show 0 without one.
 */
#include "screens/menu/badges/feature_badges.h"

#include "engine/describe/describe.h"
#include "services/player/client_settings.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/messages/message_item.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "services/progression/achievements/achievement_service_api.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "services/progression/seasons/reward_season_service_api.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(MissionsBadgeController, BadgeController) {}
DESCRIBE(SeasonRewardBadgeController, BadgeController) {}
DESCRIBE(NewsAndRewardsBadgeController, BadgeController) {}

DESCRIBE(NewRodBadgeController, BadgeController) {
    FIELD(overrideLocationId);
    METHOD(assignLocationId);
}

DESCRIBE(FreeRewardBadgeController, BadgeController) {
    FIELD(hasUnclaimedRewardInCurrentTrack);
}

namespace {

int claimableGoals(const Ref<User>& user) {
    if (!user || !user->achievements) return 0;
    int count = 0;
    // Counts items, not groups: a group with two claimable items adds 2.
    for (const auto& [id, group] : user->achievements->activeAchievements)
        for (const auto& item : group->items) count += item->hasRewardsToClaim();
    return count;
}

// Reward messages count even when the user already has a state for them. Others count only while
// no state exists, and an MOTD counts only if it is a reward.
bool wantsAttention(const Ref<MessageItem>& message) {
    if (message->isRewardItem() || message->isAdminRewardItem()) return true;
    return !message->isMOTDItem() && !loggedInUser()->messagingUserStates.contains(message->id);
}

} // namespace

void MissionsBadgeController::onCreate() {
    eventHub().subscribe<UserAchievementDataUpdatedEvent>(this,
                                                          [this] { UpdateBadges(claimableGoals(loggedInUser())); });
}

void NewRodBadgeController::onCreate() {
    // newRods is part of the client settings and the rods belong to a location, so a change to
    // either, or to the selected location, needs a recount.
    eventHub().subscribe<ClientSettingsUpdatedEvent>(this, &NewRodBadgeController::recount);
    eventHub().subscribe<UserLuresUpdatedEvent>(this, &NewRodBadgeController::recount);
    eventHub().subscribe<UserLocationsUpdatedEvent>(this, &NewRodBadgeController::recount);
    // Sets a number right away, without waiting for one of the events.
    recount();
}

// An empty id makes the badge follow the selected location again.
void NewRodBadgeController::assignLocationId(std::string locationId) {
    overrideLocationId = std::move(locationId);
    recount();
}

void NewRodBadgeController::recount() const {
    const auto user = loggedInUser();
    if (!user) return UpdateBadges(0);
    const auto location = overrideLocationId.empty() ? user->inventory->selectedUserLocation
                                                     : valueOr(user->inventory->locations, overrideLocationId);
    const auto isNew = [&](const Ref<UserRod>& rod) { return user->clientSettings->newRods.contains(rod->id); };
    UpdateBadges(location ? int(std::ranges::count_if(location->rods, isNew)) : 0);
}

void SeasonRewardBadgeController::onCreate() {
    eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(this, [this](const UserRewardSeasonDataUpdatedEvent& event) {
        UpdateBadges(getSeasonRewardBadgeCount(event.rewardSeason));
    });
}

int SeasonRewardBadgeController::getSeasonRewardBadgeCount(const Ref<RewardSeasonUserData>& seasonUserData) {
    if (!seasonUserData || !seasonUserData->activeEntry) return 0;
    const auto& entry = *seasonUserData->activeEntry;
    int count = 0;
    for (const auto& stage : entry.stages) {
        if (!stage->unlocked) continue;
        const auto rewards = entry.config->stages.at(stage->stage);
        // One unlocked stage can add 2. With both rewards uncollected it adds 2 if the season pass
        // was bought and 1 if not, since the premium part counts only with the pass.
        count += rewards->hasPremiumReward() && !stage->collectedPremiumReward && entry.boughtSeasonPass;
        count += rewards->hasStandardReward() && !stage->collectedStandardReward;
    }
    return count;
}

void NewsAndRewardsBadgeController::onCreate() {
    eventHub().subscribe<MessagingUpdatedEvent>(this, [this](const MessagingUpdatedEvent& event) {
        UpdateBadges(int(std::ranges::count_if(event.messages, wantsAttention)));
    });
}

void FreeRewardBadgeController::onCreate() {
    eventHub().subscribe<MysteryBoxUpdatedEvent>(this, [this](const MysteryBoxUpdatedEvent& event) {
        const auto bag = event.mysteryBoxUserData->bronzeBag;
        // Ranges from 0 to 2: a bag that can be opened and a set flag add 1 each. The flag is read
        // when the event arrives.
        UpdateBadges(int(bag && bag->canBeOpened()) + int(hasUnclaimedRewardInCurrentTrack));
    });
}

} // namespace tidelark
