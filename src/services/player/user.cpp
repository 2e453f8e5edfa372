/*
 * Tells the describe layer which members of User are exchanged with the server and under which
 * names. A member listed with FIELD or FIELDS goes by its own name, and FIELD_AS gives another
 * one. What is not listed, such as isNewUser or levelUpRewards, is filled in by UserService
 * instead. user.h forward-declares many of the record types, and their headers are included here.
 */
#include "services/player/user.h"

#include "engine/describe/describe.h"
#include "services/player/client_settings.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/inventory.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/lure_school/lure_school_records.h"
#include "services/player/match/match_user_data.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/records/promo_codes.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/store/store.h"
#include "services/player/watch_and_earn/watch_and_earn_user_data.h"
#include "services/progression/achievements/achievement_user_data.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "services/progression/gifts/gift_user_data.h"
#include "services/progression/prize_wheel/prize_wheel.h"
#include "services/progression/seasons/reward_season_user_data.h"
#include "services/progression/tournaments/tournament_user_data.h"
#include "social/friends/friend_challenge_user_data.h"
#include "social/links/referral_service.h"
#include "social/messages/user_message_service.h"

namespace tidelark {

// The enumerators are listed by hand, so a new permission must be added here as well as in the
// enum.
DESCRIBE_ENUM(UserPermission, SUPERUSER, UNLIMITED_LEAGUES, NFL_ENABLED, NBA_ENABLED, MLB_ENABLED, NHL_ENABLED,
              LOL_ENABLED, SOCR_ENABLED);

DESCRIBE(MessagingUserState) {
    FIELDS(id, nextDisplayTime, timesSeen);
}

DESCRIBE(User) {
    // Here the member's own name is the outside name, so renaming one, say wallet, changes what is
    // matched.
    FIELDS(id, username, profilePicURL, dateJoined, lastLoggedIn, wallet, suspendedDT, activeSessionId, ftueStages,
           clientSettings, permissions, messagingUserStates, promoCodes);
    // The string is the outside name: the member can be renamed freely, but the string must match
    // the data.
    FIELD_AS(referralUserData, "referrals");
    FIELD(rewards);
    FIELD_AS(mysteryBoxUserData, "mysteryBox");
    FIELD_AS(giftUserData, "gift");
    FIELD_AS(tournamentUserData, "tournament");
    FIELD(level);
    // This name differs from the member in the capital letter alone.
    FIELD_AS(inventory, "Inventory");
    FIELD(targetedAdsConsentState);
    FIELD_AS(userMessageData, "messages");
    FIELD(store);
    FIELD(friendChallenge);
    FIELDS(achievements, adventures, rewardSeason);
    FIELD_AS(experimentUserData, "experiment");
    FIELD(fishCollection);
    FIELD_AS(watchAndEarnUserData, "watchAndEarn");
    FIELD_AS(matchUserData, "match");
    FIELD_AS(h2hUserData, "h2h");
    FIELD_AS(prizeWheelUserData, "prizeWheel");
    FIELD_AS(fishUserData, "fish");
    FIELD(lureSchool);
}

} // namespace tidelark
