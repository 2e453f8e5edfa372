// The implementation of NotificationServiceApi. It has no state.
#pragma once

#include "services/progression/notifications/notification_service_api.h"

namespace tidelark {

class NotificationService : public Object, public NotificationServiceApi {
public:
    Task<NotificationType> clickedNotification(NotificationType type) override;
    Task<bool> registerForNotifications(std::string id) override;
};

} // namespace tidelark
