// Plans the reminders that reach the player while the game is in the background: bags, tournaments, offers, and an
// invitation to come back. At login it also tells the server the device's push token.
#pragma once

#include "core/device/notifications_manager.h"
#include "services/player/records/user_notification_data.h"
#include "services/progression/tournaments/tournament_user_data.h"

namespace tidelark {

struct TournamentConfig;
struct TournamentInfo;
struct User;

class AppNotificationsManager : public NotificationsManager {
public:
    static constexpr int minutesInTheFutureForComeBack = 4320;
    static constexpr int numberOfComeBacks = 3;
    static constexpr int minutesInTheFutureBeforeContexualStoreOfferExpiration = 60;

    static Handle<AppNotificationsManager> instance() {
        return as<AppNotificationsManager>(NotificationsManager::instance());
    }

    void sendLocalNotification(std::int64_t inSeconds, const std::string& message, NotificationType type);
    void sendLocalNotification(const UserNotificationData::GameNotification& notification);

    void EngineAndUTFNotificationProvider_setDeviceToken();
    static void sendNotificationToken(const std::string& token);

    /// Not supported: throws.
    void onNotificationClicked(const NotificationUserData& notification) override;
    void onNotificationsReceived(const std::vector<NotificationUserData>&) override {}
    void onSendRegistrationIdHandler(const std::string& providerName, const std::string& registrationId) override;
    std::string getNotificationToken() const override { return provider->getNotificationToken(); }

protected:
    void addInitializer() override;
    void scheduleNotifications() override;

private:
    void startupInitializer();
    void handleUserLoginEvent();
    /// Nothing for a moment less than a second away.
    void remindAt(Instant moment, const std::string& message, NotificationType type);
    void scheduleBagNotifs(const User& user);
    void scheduleTournamentNotifs(const User& user);
    void scheduleEntryNotifs(const TournamentUserData::TournamentEntry& entry, const TournamentConfig& config);
    void scheduleUnclaimedContextualNotification(const User& user);

    std::vector<Ref<TournamentInfo>> scheduledTournaments;
};

} // namespace tidelark
