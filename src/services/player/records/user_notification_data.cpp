/*
 * Describes the push notification record and its entries for serialization, with no logic of its
 * own.
 */
#include "services/player/records/user_notification_data.h"

#include "engine/describe/describe.h"

namespace tidelark {

// The names listed here mirror the enum in the header, so a new type has to be added in both
// places.
DESCRIBE_ENUM(NotificationType, PRE_GAME_NOTIFICATION, REWARDS_AVAILABLE, PREGAME_LINEUP_NOTIFICATION,
              TRAINING_AVAILABLE, FREE_PACK_AVAILABLE, LEAGUE_FILLED, SEASON_ENDS_IN_X, FULL_TICKET_COUNT, COME_BACK,
              DEFAULT, PIN_CHEST_AVAILABLE, MB_AVAILABLE, TOURNAMENT_COMPLETE, TOURNAMENT_STAGE_COMPLETE,
              TOURNAMENT_STAGE_NO_SUBMIT, LEAGUE_ENDING_SOON, BATTLE_STARTING_SOON, LUCKY_SHOT_AVAILABLE,
              CONTEXTUAL_OFFER, MAX_TYPES, UNKNOWN);

// Described apart from the record, because fullList holds these entries by value.
DESCRIBE(UserNotificationData::GameNotification) {
    FIELDS(body, type, meta, scheduledTime, whenEarly, whenLate);
}

DESCRIBE(UserNotificationData) {
    FIELDS(fullList, userDisabledNotifications, notificationsDelivered, lastNotificationClicked,
           maxNotificationsIn24Hours, lastUserEdit);
}

} // namespace tidelark
