/*
 * Builds the mission list from the player's achievement data and keeps the countdown in dated
 * headings running. Data events, the list becoming ready, a switch to this tab, the end of a claim
 * and localizeText all lead to updateMissions, which does nothing until the data, the completed
 * groups and the list are all there; build then replaces every row. While claimingRewards is set,
 * the events, the list's signal and localizeText leave the rows alone, and handleRewardClaimEnd
 * catches up with a rebuild. Headings tick through the periodic ping, without a rebuild.
 */
#include "screens/store/season/ui_missions_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/store/season/mission_row_controller.h"
#include "services/player/client_settings.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/simple_base_vh.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(MissionSectionHeaderController, Component) {
    FIELDS(onTimer, onNoTimer, missionDividerLabel, missionDividerTimerDuration);
}
DESCRIBE(UIMissionsController, Component) {
    FIELD(missionsScrollView);
    NEEDS(userService);
}

namespace {

class MissionHeaderScrollViewholder : public ControllerVH<MissionHeaderViewModel, MissionSectionHeaderController> {
    void bind(const Ref<MissionHeaderViewModel>& model) override { controller->setData(model); }
    std::string reportedName() const override { return "friendButtonModel"; }
};

using Groups = std::vector<Ref<AchievementConfig>>;

/// By end, the endless first; of those that end together, the later start first, and those without a start last.
void order(Groups& groups) {
    // Groups ending at 5, never and 3 come out as never, 3, 5. A full tie has to return false in
    // both directions, since the sort needs a strict ordering; being stable, it then leaves active
    // groups ahead of completed ones, as build appended them.
    std::ranges::stable_sort(groups, [](const auto& one, const auto& other) {
        const auto oneEnd = one->expirationTime(), otherEnd = other->expirationTime();
        if (oneEnd != otherEnd) return !oneEnd || (otherEnd && *oneEnd < *otherEnd);
        if (one->startTime == other->startTime) return false;
        return one->startTime && (!other->startTime || *one->startTime > *other->startTime);
    });
}

} // namespace

SimpleBaseModel::ViewHolderFactory MissionHeaderViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<MissionHeaderScrollViewholder>;
}

void MissionSectionHeaderController::setData(const Ref<MissionHeaderViewModel>& model) {
    if (missionDividerLabel) missionDividerLabel->setText(model->dividerName);
    // A rebound header keeps one subscription.
    eventHub().unsubscribe<PeriodicPingEvent>(this);
    // The heading may have shown a dated group before, so the old end is cleared too; updateTimer
    // does nothing without one.
    if (!model->dividerExpirationTime) {
        onNoTimer();
        missionExpirationTime.reset();
        return;
    }
    onTimer();
    missionExpirationTime = model->dividerExpirationTime;
    // Reads the end stored just above, so it has to come after it. Calling it here fills the label
    // at once instead of at the first ping.
    updateTimer();
    eventHub().subscribe<PeriodicPingEvent>(this, &MissionSectionHeaderController::updateTimer);
}

void MissionSectionHeaderController::updateTimer() {
    if (!missionExpirationTime || !missionDividerTimerDuration) return;
    const auto left = *missionExpirationTime - TimeUtil::gameTimeNow();
    missionDividerTimerDuration->setText(TimeUtilFormatter::timeRemainingFormat(left, true));
    // The text is written before this test, so the ping that finds the end passed still updates
    // the label one last time. Exactly zero left keeps the subscription for another ping.
    if (left < Duration::zero()) eventHub().unsubscribe<PeriodicPingEvent>(this);
}

void UIMissionsController::onCreate() {
    user = userService->getUser();
    eventHub().subscribe<UserAchievementDataUpdatedEvent>(this, [this](const UserAchievementDataUpdatedEvent& event) {
        // Stored even during a claim, so that the rebuild afterwards has the latest groups.
        // Missing data becomes an empty list, not nullopt: nullopt means that no event has come
        // yet, and updateMissions builds nothing then.
        lastCompletedConfigs = event.achievementData ? event.achievementData->completedConfigs : Groups();
        if (missionsScrollView->IsInitialized() && !claimingRewards)
            updateMissions(event.achievement, lastCompletedConfigs);
    });
    // Nothing is taken from the season event itself; the rows are rebuilt from the data of the
    // last build. Before a first build that data is null and updateMissions returns.
    eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(this, [this](const UserRewardSeasonDataUpdatedEvent&) {
        if (missionsScrollView->IsInitialized() && !claimingRewards)
            updateMissions(currentAchievementUserData, lastCompletedConfigs);
    });
    // The first data may come before the list is ready.
    missionsScrollView->onInitialized.connect(this, [this] {
        if (!claimingRewards && user) updateMissions(user->achievements, lastCompletedConfigs);
    });
}

void UIMissionsController::setActiveTab(UISeasonsController::SeasonsScreenTabs tab) {
    isTabActive = tab == tabIdentity;
    if (isTabActive && user) updateMissions(user->achievements, lastCompletedConfigs);
}

void UIMissionsController::handleRewardClaimStart() {
    claimingRewards = true;
}

void UIMissionsController::handleRewardClaimEnd() {
    claimingRewards = false;
    if (user) updateMissions(user->achievements, lastCompletedConfigs);
}

void UIMissionsController::localizeText() {
    if (currentAchievementUserData && !claimingRewards)
        updateMissions(currentAchievementUserData, lastCompletedConfigs);
}

// Takes copies because some callers pass this object's own members, and build assigns one of them.
void UIMissionsController::updateMissions(Ref<AchievementUserData> data, std::optional<Groups> completed) {
    if (!data || !completed) return;
    if (missionsScrollView->IsInitialized()) build(data, *completed);
}

void UIMissionsController::build(const Ref<AchievementUserData>& data, const Groups& completedConfigs) {
    std::vector<std::string> seen;
    for (const auto& [id, group] : data->activeAchievements) seen.push_back(id);
    // Settings are sent only if the active ids differ from the stored ones, in content or in
    // order. Without this test every rebuild would send them again.
    if (user && user->clientSettings && user->clientSettings->achievementItemNotifsSeen != seen) {
        user->clientSettings->achievementItemNotifsSeen = seen;
        userService->updateClientSettings(user->clientSettings).done();
    }

    Groups groups;
    for (const auto& [id, group] : data->activeAchievements)
        if (group->config) groups.push_back(group->config);
    groups.insert(groups.end(), completedConfigs.begin(), completedConfigs.end());
    order(groups);

    std::vector<Ref<SimpleBaseModel>> rows;
    for (const auto& group : groups) {
        const auto header = makeRef<MissionHeaderViewModel>();
        header->dividerName = group->localizedName();
        header->dividerExpirationTime = group->expirationTime();
        rows.push_back(header);
        const auto active = valueOr(data->activeAchievements, group->id);
        for (const auto& goal : group->items) {
            // Goals find their progress by position: in a group with two items, itemIndex 1 is the
            // last that fits and 2 gives null. A null mission still gets a row here.
            const auto mission =
                active && goal->itemIndex < std::ssize(active->items) ? active->items[goal->itemIndex] : nullptr;
            // Once a group has expired, only missions with a reward still to claim are kept.
            if (mission && group->hasExpired() && !mission->hasRewardsToClaim()) continue;
            const auto row = makeRef<MissionItemViewModel>();
            row->missionItem = mission;
            // Set only for goals of groups that are no longer active, which is how the filter
            // below recognises them.
            row->completedConfig = active ? nullptr : goal;
            row->rewardData = makeRef<MissionRowController::Data>(
                MissionRowController::Data{.onRewardClaimStart = {this, &UIMissionsController::handleRewardClaimStart},
                                           .onRewardClaimEnd = {this, &UIMissionsController::handleRewardClaimEnd},
                                           .missionData = mission});
            row->isWeekly = group->locId == "weekly-missions";
            rows.push_back(row);
        }
    }
    currentAchievementUserData = data;
    // Headings fail the cast and stay, even if all their goals go. A mission that is achieved but
    // not yet claimed stays as well, so its reward can be collected.
    std::erase_if(rows, [](const Ref<SimpleBaseModel>& row) {
        const auto goal = as<MissionItemViewModel>(row);
        return goal && (goal->completedConfig ||
                        (goal->missionItem && goal->missionItem->isAchieved() && goal->missionItem->rewardClaimed));
    });
    missionsScrollView->data.ResetItems(rows);
}

} // namespace tidelark
