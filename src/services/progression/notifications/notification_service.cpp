/*
 * Runs each notification command, waits for it to finish, and then resolves with a value made
 * here, not one read from a response.
 */
#include "services/progression/notifications/notification_service.h"

#include "connection/connection_service_api.h"
#include "services/progression/notifications/notification_commands.h"

namespace tidelark {

Task<NotificationType> NotificationService::clickedNotification(NotificationType type) {
    co_await runCommand<ClickedNotificationCommand>({.clickedType = type});
    co_return type;
}

Task<bool> NotificationService::registerForNotifications(std::string id) {
    // Only the id is set, so `platform` keeps its default.
    co_await runCommand<RegisterForNotificationsCommand>({.id = id});
    co_return true;
}

} // namespace tidelark
