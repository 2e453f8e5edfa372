// Numbers and schedules local notifications. Each trip to the background plans a fresh set, and coming back leaves
// none. The game's subclass chooses the provider and what to plan.
#pragma once

#include "core/device/notification_provider.h"
#include "core/startup/scene_object_singleton.h"
#include "engine/time/time_zone.h"

namespace tidelark {

class NotificationsManager : public SceneObjectSingleton<NotificationsManager> {
public:
    static constexpr auto USER_DATA_KEY = "notif_type";

    void setNotificationsEnabled(bool enabled);
    void sendLocalNotification(int inSeconds, const std::string& message, const std::string& type);
    void cancelAllNotifications();
    void setupNotifications();

    static TimeZone getLocalDTZ();
    /// To that hour of the day that `hoursInTheFuture` falls on, at the present minute. May be negative.
    static int secondsTillLocalClockHourAfterOffset(int hoursInTheFuture, int clockHour0to23);

    virtual void onNotificationClicked(const NotificationUserData& notification) = 0;
    virtual void onNotificationsReceived(const std::vector<NotificationUserData>& receivedNotificationsList) = 0;
    virtual void onSendRegistrationIdHandler(const std::string& providerName, const std::string& registrationId) = 0;
    virtual std::string getNotificationToken() const = 0;

    void onCreate() override;
    void onApplicationPause(bool paused) override;

protected:
    virtual void addInitializer() = 0;
    virtual void scheduleNotifications() = 0;

    Ref<INotificationProvider> provider;
    bool notificationsEnabled = false;
    /// The subclass sets these two after login; until then nothing is planned.
    bool initialized = false;
    bool systemPaused = true;

private:
    int currentNotification = 0;
};

} // namespace tidelark
