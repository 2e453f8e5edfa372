/*
 * Names the fields that the user commands send and receive, and feeds the server's unasked state
 * changes into the client. Such a change arrives at UserTopic as a UserStateUpdatedMessage, whose
 * sideband part is passed on for the services to apply.
 */
#include "services/player/user_commands.h"

#include "engine/describe/describe.h"
#include "services/player/client_settings.h"
#include "services/player/records/user_notification_data.h"
#include "services/player/user.h"
#include "services/player/user_summary.h"

namespace tidelark {

DESCRIBE(UserLoginCommand::Params) {
    FIELD(referralCode);
}

DESCRIBE(UserLoginCommand::Result) {
    FIELDS(user, userNotificationData, maintenanceWindowId, accountVerificationStatus, isNewUser, isInH2HFtue,
           targetedAdsConsentCode);
}

DESCRIBE(UserSummaryCommand::Params) {
    FIELD(userIds);
}

DESCRIBE(UserSummaryCommand::Result) {
    FIELD(userSummaries);
}

DESCRIBE(UpdateClientSettingsCommand::Params) {
    FIELD(settings);
}

DESCRIBE(UpdateTargetedAdsConsentStateCommand::Params) {
    FIELDS(allow, hasSeenGDPRModal);
}

DESCRIBE(GetRadioTokenCommand::Params) {
    FIELDS(channel_name, userId);
}

DESCRIBE(GetRadioTokenCommand::Result) {
    FIELD(token);
}

DESCRIBE(UserStateUpdatedMessage, ApplicationMessage) {
    FIELD(sideband);
}

// Nothing refers to this object: constructing it at program start is what registers the topic.
static const TopicRegistration<UserTopic> registration;

// Returns false for a message of another kind, which is left unhandled.
bool UserTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<UserStateUpdatedMessage>(message);
    if (!update) return false;
    publishSidebandData(update->sideband);
    return true;
}

} // namespace tidelark
