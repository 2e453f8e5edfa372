// Tells the server where to push notifications, and which kind the player opened.
#pragma once

#include "engine/async/promise.h"
#include "services/player/records/user_notification_data.h"

namespace tidelark {

class NotificationServiceApi {
public:
    virtual ~NotificationServiceApi() = default;

    /// Resolves with the same type.
    virtual Task<NotificationType> clickedNotification(NotificationType type) = 0;
    /// Never resolves with false.
    virtual Task<bool> registerForNotifications(std::string id) = 0;
};

} // namespace tidelark
