/*
 * Drives the provider from pause events and works out delays to a wanted local hour. Cancelling
 * restarts the numbering, so the messages that the subclass then plans through
 * sendLocalNotification count from 1 again.
 */
#include "core/device/notifications_manager.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE(NotificationsManager, Component) {}

void NotificationsManager::onCreate() {
    SceneObjectSingleton::onCreate();
    addInitializer();
}

void NotificationsManager::onApplicationPause(bool paused) {
    if (systemPaused || !initialized) return;
    // Runs on pause and on return alike; on pause it also keeps an earlier plan from being
    // doubled.
    cancelAllNotifications();
    if (paused) setupNotifications();
}

void NotificationsManager::setNotificationsEnabled(bool enabled) {
    provider->setNotificationsEnabled(enabled);
    // The provider has the last word, so its answer is kept rather than the request.
    notificationsEnabled = provider->notificationsEnabled();
}

void NotificationsManager::sendLocalNotification(int inSeconds, const std::string& message, const std::string& type) {
    if (notificationsEnabled)
        provider->ScheduleNotification(inSeconds, "", message, ++currentNotification, {{USER_DATA_KEY, type}});
}

void NotificationsManager::cancelAllNotifications() {
    provider->cancelAllNotifications();
    currentNotification = 0;
}

void NotificationsManager::setupNotifications() {
    try {
        scheduleNotifications();
    } catch (const std::exception& error) {
        logWarning("Could not plan the notifications: {}", error.what());
    }
}

TimeZone NotificationsManager::getLocalDTZ() {
    if (const auto zone = TimeZone::findDevice()) return *zone;
    // Without a device zone, New York time is used, and UTC when that is missing too.
    return TimeUtil::nyTimeZone().value_or(TimeZone::utc());
}

int NotificationsManager::secondsTillLocalClockHourAfterOffset(int hoursInTheFuture, int clockHour0to23) {
    const TimeZone zone = getLocalDTZ();
    const Instant now = TimeUtil::systemNow();
    Instant target = now + Duration::fromHours(hoursInTheFuture);
    // Moves to the wanted hour on the same local day, keeping the minutes: at 22:15, 24 hours
    // ahead and hour 9 give 22:15 tomorrow, then 13 hours back to 09:15, so 39600 seconds.
    target += Duration::fromHours(clockHour0to23 - zone.toLocal(target).hour);
    return int((zone.toLocal(target) - zone.toLocal(now)).totalSeconds());
}

} // namespace tidelark
