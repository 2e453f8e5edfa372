// Notices when a mission's goal is achieved or a tournament score goes up, and keeps that until the main menu has time
// to tell it.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "screens/menu/notifications/notification_row_controller.h"
#include "services/progression/achievements/achievement_user_data.h"

#include <deque>
#include <map>

namespace tidelark {

class TournamentServiceApi;
struct TournamentInfo;
struct UserAchievementDataUpdatedEvent;

class ProgressNotificationController : public Component {
public:
    using NotificationType = ProgressNotificationType;

    /// Fills as many rows as there are, missions first. The rest waits for the next call.
    Task<> showNotifications();
    void hideNotifications() const { onHide(); }
    bool hasNotifications() const { return !missionsNotificationQueue.empty() || !tournamentNotificationQueue.empty(); }

    void handleUpdatedMissionsEvent(const UserAchievementDataUpdatedEvent& event);
    void handleUpdatedTournamentEvent();

    void onStart() override;

private:
    DESCRIBED;

    struct MissionsNotificationEntry {
        std::string id;
        Ref<UserAchievement::Item> item;
    };

    void noteMissionItem(const std::string& key, const Ref<UserAchievement::Item>& item);
    void noteObjective(const std::string& tournamentId, const std::string& objective, int points);
    /// False when nothing is queued.
    bool fill(NotificationRowController& row);

    Event<> onShow, onHide;
    std::vector<Handle<NotificationRowController>> notificationList;

    std::deque<MissionsNotificationEntry> missionsNotificationQueue;
    /// Whether each goal was achieved at the last update.
    std::map<std::string, bool> lastMissionUpdatedProgressionItems;
    std::vector<std::string> currentAchievementIds;
    /// A tournament is in it once at most.
    std::deque<Ref<TournamentInfo>> tournamentNotificationQueue;
    /// The points of each objective at the last update.
    std::map<std::string, int> lastTournamentUpdatedProgressionItems;
    Needs<TournamentServiceApi> tournamentService;
};

} // namespace tidelark
