/*
 * Describes the parameters of the two notification commands; neither declares a result of its own.
 */
#include "services/progression/notifications/notification_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(RegisterForNotificationsCommand::Params) {
    FIELDS(id, platform);
}
DESCRIBE(ClickedNotificationCommand::Params) {
    FIELD(clickedType);
}

} // namespace tidelark
