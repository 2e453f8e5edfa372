/*
 * Registers `SidebandData` with the sideband system and maps its members to the keys of the
 * message. The header only forward-declares many of the payload types, and their full definitions
 * come in through the includes here. A new member needs an entry in the description as well, or it
 * isn't read from a message.
 */
#include "services/player/sideband_data.h"

#include "engine/describe/describe.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/inventory.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/lure_school/lure_school_records.h"
#include "services/player/match/match_user_data.h"
#include "services/player/records/leaderboard_entry.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/records/promo_codes.h"
#include "services/player/records/targeted_ads_consent_state.h"
#include "services/player/records/user_notification_data.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/store/store.h"
#include "services/player/store/store_item_defn.h"
#include "services/player/value_types.h"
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

// Nothing refers to this object by name: it exists for what its construction does, which happens
// during static initialization.
static const SidebandRegistration<SidebandData> registration;

DESCRIBE(SidebandData) {
    FIELDS(wallet, notificationData, updatedFtueStages, updatedPromoCodeEntries, removedActivePromotionalContestIds,
           rewardsAdded, rewardGrantIdsRemoved, passiveBonuses, referralUserData);
    FIELDS(mysteryBoxUserData, storeItemsPurchased, updatedStoreItems, store, updatedUserLures, updatedUserLocations,
           updatedUserRods, dailyLuresPurchased, tagItemsPurchased, updatedLeaderboardData);
    FIELDS(giftUserData, tournamentUserData, messagingUserState, achievements, adventures, rewardSeason);
    FIELDS(targetedAdsConsentState, bannerAdsDisabled);
    FIELD(updatedFriendChallengeStats);
    // The key differs from the member here and in the other FIELD_AS entries, so renaming the
    // member is harmless but changing the string breaks the match with the message.
    FIELD_AS(userMessageData, "messages");
    FIELD_AS(level, "userLevel");
    FIELDS(instantCatch, castResults, dailyCatchLimit, updatedFishCollectionStats, updatedLocationStarClaimedRewards,
           inventoryBoosts, lastCastBoosts, levelUpRewards, watchAndEarnUserData);
    FIELD(matchUserData);
    // The key has a capital H after the 2, unlike the member's name, so a plain FIELD would not
    // match it.
    FIELD_AS(h2hUserData, "h2HUserData");
    FIELD(prizeWheelUserData);
    // The member starts with a capital letter and its key with a small one, hence the explicit
    // name.
    FIELD_AS(LureSchool, "lureSchool");
}

} // namespace tidelark
