/*
 * Turns updates of achievements and tournament points into queued notifications and hands them to
 * the rows on request. The two event handlers pass each value to noteMissionItem or noteObjective,
 * which compare it with the one recorded at the last update, store it and queue an entry when it
 * is news. showNotifications then takes entries off the queues, so an entry is shown once. onStart
 * has to run first, as it subscribes the handlers and records the starting points.
 */
#include "screens/menu/notifications/progress_notification_controller.h"

#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "services/progression/achievements/achievement_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"

#include <fmt/format.h>

#include <algorithm>

namespace tidelark {

DESCRIBE(ProgressNotificationController, Component) {
    FIELDS(notificationList, onShow, onHide);
    METHOD(hideNotifications);
    NEEDS(tournamentService);
}

namespace {

constexpr float showDelaySeconds = 0.35f;

template <class T>
T takeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

void ProgressNotificationController::onStart() {
    eventHub().subscribe<UserAchievementDataUpdatedEvent>(this,
                                                          &ProgressNotificationController::handleUpdatedMissionsEvent);
    eventHub().subscribe<TournamentUserDataUpdatedEvent>(this,
                                                         &ProgressNotificationController::handleUpdatedTournamentEvent);
    // What was scored before the menu came up is no news.
    handleUpdatedTournamentEvent();
    // First sightings count as news in noteObjective, so the call above may have queued
    // tournaments as well as recorded their points. Only the queue is emptied; the points stay as
    // the baseline for later updates.
    tournamentNotificationQueue.clear();
}

void ProgressNotificationController::handleUpdatedMissionsEvent(const UserAchievementDataUpdatedEvent& event) {
    if (!event.achievement) return;
    const auto& groups = event.achievement->activeAchievements;

    std::vector<std::string> openIds;
    for (const auto& [id, group] : groups)
        if (!group->completed()) openIds.push_back(id);
    // When the set of open groups changes, the recorded states are dropped, so the loop below
    // records every item afresh and queues none. Entries already queued stay.
    if (openIds != currentAchievementIds) lastMissionUpdatedProgressionItems.clear();
    currentAchievementIds = std::move(openIds);

    for (const auto& id : currentAchievementIds)
        for (const auto& item : groups.at(id)->items) noteMissionItem(fmt::format("{}-{}", id, item->itemIndex), item);
}

void ProgressNotificationController::noteMissionItem(const std::string& key, const Ref<UserAchievement::Item>& item) {
    const bool achieved = item->isAchieved();
    // A key not seen before is stored with its present state, so the exchange finds no change and
    // an item already achieved at first sight is not announced.
    bool& known = lastMissionUpdatedProgressionItems.try_emplace(key, achieved).first->second;
    if (std::exchange(known, achieved) == achieved) return;

    const auto queued = std::ranges::find(missionsNotificationQueue, key, &MissionsNotificationEntry::id);
    // A waiting entry gets the newer item instead of a second row. That holds for a change back to
    // not achieved too, which by itself queues nothing.
    if (queued != missionsNotificationQueue.end()) queued->item = item;
    else if (achieved) missionsNotificationQueue.push_back({key, item});
}

void ProgressNotificationController::handleUpdatedTournamentEvent() {
    const auto tournaments = tournamentService.get();
    for (const auto& tournament : tournaments->getActiveTournaments()) {
        const auto entry = tournaments->getActiveUserTournamentEntry(tournament->id);
        const auto stage = entry ? entry->getStageData(0) : nullptr;
        if (!stage || !stage->objectiveResults) continue;
        for (const auto& [objective, stats] : stage->objectiveResults->fishStats)
            noteObjective(tournament->id, objective, stats->points);
    }
}

void ProgressNotificationController::noteObjective(const std::string& tournamentId, const std::string& objective,
                                                   int points) {
    const auto [known, isNew] =
        lastTournamentUpdatedProgressionItems.try_emplace(tournamentId + "-" + objective, points);
    // For a new key the exchange returns the same points, so isNew has to let it through. For a
    // known one, 40 followed by 55 is news, while 55 followed by 50 is only stored, and a later 55
    // counts as a gain again.
    const bool improved = std::exchange(known->second, points) < points;
    if (!isNew && !improved) return;

    const auto tournament = tournamentService->getTournamentFromUnfilteredSchedule(tournamentId);
    const auto isSame = [&](const Ref<TournamentInfo>& queued) { return queued->id == tournamentId; };
    if (tournament && std::ranges::none_of(tournamentNotificationQueue, isSame))
        tournamentNotificationQueue.push_back(tournament);
}

Task<> ProgressNotificationController::showNotifications() {
    if (!hasNotifications()) co_return;
    co_await delay(showDelaySeconds);
    if (!alive()) co_return;
    onShow();
    for (const auto& row : notificationList) {
        // Hiding first clears away what an earlier call left; a row for which the queues have
        // nothing stays hidden.
        row->node()->hide();
        if (fill(*row)) row->node()->show();
    }
}

bool ProgressNotificationController::fill(NotificationRowController& row) {
    if (!hasNotifications()) return false;
    if (!missionsNotificationQueue.empty()) {
        const auto item = takeFirst(missionsNotificationQueue).item;
        const auto action = item->config ? item->config->gameActionConfigItem : nullptr;
        row.SetData(item->config ? item->config->localizedDescription() : "", item->progressAmount,
                    action ? action->amountRequired : 1, item->isAchieved(), NotificationType::MISSIONS);
    } else {
        const auto tournament = takeFirst(tournamentNotificationQueue);
        // The server names a round by a text key.
        const auto& name = tournament->config->displayName;
        row.SetData(hasTranslation(name) ? translate(name) : name, -1, -1, tournament->isCompleted(),
                    NotificationType::TOURNAMENTS);
    }
    return true;
}

} // namespace tidelark
