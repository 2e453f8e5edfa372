// The server's record of the push notifications that it sends the player.
#pragma once

#include "engine/object/containers.h"
#include "engine/time/instant.h"

namespace tidelark {

// Values follow position, from 0 for the first. A default-initialized type is therefore
// PRE_GAME_NOTIFICATION, not UNKNOWN.
enum class NotificationType {
    PRE_GAME_NOTIFICATION,
    REWARDS_AVAILABLE,
    PREGAME_LINEUP_NOTIFICATION,
    TRAINING_AVAILABLE,
    FREE_PACK_AVAILABLE,
    LEAGUE_FILLED,
    SEASON_ENDS_IN_X,
    FULL_TICKET_COUNT,
    COME_BACK,
    DEFAULT,
    PIN_CHEST_AVAILABLE,
    MB_AVAILABLE,
    TOURNAMENT_COMPLETE,
    TOURNAMENT_STAGE_COMPLETE,
    TOURNAMENT_STAGE_NO_SUBMIT,
    LEAGUE_ENDING_SOON,
    BATTLE_STARTING_SOON,
    LUCKY_SHOT_AVAILABLE,
    CONTEXTUAL_OFFER,
    // Equals the number of enumerators before it, now 19, as long as new types are added above it.
    // UNKNOWN lies past that count, at 20.
    MAX_TYPES,
    UNKNOWN,
};

struct UserNotificationData {
    struct GameNotification {
        std::string body;
        NotificationType type{};
        // One key can carry several values.
        OrderedMap<std::string, std::vector<std::string>> meta;
        Instant scheduledTime;
        Instant whenEarly;
        Instant whenLate;
    };

    std::vector<GameNotification> fullList;
    std::vector<NotificationType> userDisabledNotifications;
    // Instants only, with no reference back to the entries of fullList.
    std::vector<Instant> notificationsDelivered;
    Instant lastNotificationClicked;
    int64_t maxNotificationsIn24Hours = 0;
    Instant lastUserEdit;
};

} // namespace tidelark
