// The player's offers, as the client is told them: rewarded videos, promo codes, and what the client has seen of its
// messages; and what the server keeps of each.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// A day's run of rewards for rewarded videos.
template <JsonRef J>
class RewardTrack : public Record<J> {
public:
    explicit RewardTrack(J& json) : Record<J>(json) {}

    J& startTime() const { return this->at("startTime"); }
    J& nextToClaimIndex() const { return this->at("nextToClaimIndex"); }
    /// Which track of the content it is.
    J& id() const { return this->at("id"); }
    /// How long it runs, as a period.
    J& duration() const { return this->at("duration"); }
};

/// A day's track, from its first reward.
inline Json newRewardTrack(const Json& id, std::string_view startTime, std::string_view duration) {
    return {{"id", id}, {"startTime", startTime}, {"nextToClaimIndex", 0}, {"duration", duration}};
}

/// The "watchAndEarn" member of the client's record.
template <JsonRef J>
class WatchAndEarn : public Record<J> {
public:
    explicit WatchAndEarn(J& json) : Record<J>(json) {}

    /// {currentRewardTrack, previousRewardTrack}, each a RewardTrack.
    J& progressiveRewards() const { return this->at("progressiveRewards"); }
    J& currentRewardTrack() const { return progressiveRewards()["currentRewardTrack"]; }
    J& previousRewardTrack() const { return progressiveRewards()["previousRewardTrack"]; }
    void endTrack() const { progressiveRewards().erase("currentRewardTrack"); }
    /// By placement, when its next video may pay.
    J& nextAvailableTimes() const { return this->at("nextAvailableTimes"); }
};

/// What the client reports of one message it has shown.
template <JsonRef J>
class MessagingState : public Record<J> {
public:
    explicit MessagingState(J& json) : Record<J>(json) {}

    J& id() const { return this->at("id"); }
    J& timesSeen() const { return this->at("timesSeen"); }
    J& nextDisplayTime() const { return this->at("nextDisplayTime"); }
};

/// A promo code that the player has used.
template <JsonRef J>
class PromoCodeClaims : public Record<J> {
public:
    explicit PromoCodeClaims(J& json) : Record<J>(json) {}

    J& lastClaimed() const { return this->at("lastClaimed"); }
    J& totalClaims() const { return this->at("totalClaims"); }
};

inline Json newPromoCodeClaims(std::string_view codeId, std::string_view lastClaimed, std::int64_t totalClaims) {
    return {{"codeId", codeId}, {"lastClaimed", lastClaimed}, {"totalClaims", totalClaims}};
}

/// The shared record "promoCode" of a code: by reward tier, as text from "0", how many have claimed it.
inline Json& tierClaims(Json& claims, std::size_t tier) {
    return claims[std::to_string(tier)];
}

inline const Json& tierClaims(const Json& claims, std::size_t tier) {
    return claims[std::to_string(tier)];
}

/// The codes used in this request, which go out with the sideband.
inline Json& announcedPromoCodesOf(Player& player) {
    return player.announcements["updatedPromoCodeEntries"];
}

inline WatchAndEarn<Json> watchAndEarnOf(Player& player) {
    return WatchAndEarn(player.user["watchAndEarn"]);
}

/// Of the client's record.
inline WatchAndEarn<const Json> watchAndEarnIn(const Json& user) {
    return WatchAndEarn(user["watchAndEarn"]);
}

/// By placement, when the video last paid for was begun.
inline Json& lastVideoClaimsOf(Player& player) {
    return player.notes["watchAndEarn"]["lastClaimed"];
}

/// By message id, a MessagingState.
inline Json& messagingStatesOf(Player& player) {
    return player.user["messagingUserStates"];
}

/// Of the client's record.
inline const Json& messagingStatesIn(const Json& user) {
    return user["messagingUserStates"];
}

/// By message id, when a message of the day ends for this player.
inline Json& messageEndsOf(Player& player) {
    return player.notes["messagesOfTheDay"]["ends"];
}

inline const Json& messageEndsOf(const Player& player) {
    return player.notes["messagesOfTheDay"]["ends"];
}

/// By code id, a PromoCodeClaims.
inline Json& promoCodeHistoryOf(Player& player) {
    return player.user["promoCodes"]["claimHistory"];
}

inline const Json& promoCodeHistoryOf(const Player& player) {
    return player.user["promoCodes"]["claimHistory"];
}

} // namespace tidelark::server
