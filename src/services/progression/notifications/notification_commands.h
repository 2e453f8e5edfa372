// Push registration, and the report of an opened notification.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/records/user_notification_data.h"

namespace tidelark {

struct RegisterForNotificationsCommand : NonTransactionCommand {
    struct Params {
        std::string id;
        std::string platform = "android";
    };
};

struct ClickedNotificationCommand : NonTransactionCommand {
    struct Params {
        NotificationType clickedType{};
    };
};

} // namespace tidelark
