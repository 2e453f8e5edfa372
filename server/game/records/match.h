// The shared record "match" of a duel: its two players, its phase, the choices of fish and the log of its events,
// which its players get as it stands.
#pragma once

#include "server/game/records/record.h"

namespace tidelark::server {

/// One of the match's two players, as the match was started with them.
template <JsonRef J>
class MatchPlayer : public Record<J> {
public:
    explicit MatchPlayer(J& json) : Record<J>(json) {}

    J& userId() const { return this->at("userId"); }
    J& bot() const { return this->at("bot"); }
    bool isBot() const { return bot().flagOr(false); }
    J& level() const { return this->at("level"); }
    /// Wins, losses and trophies, as they stood.
    J& stats() const { return this->at("stats"); }
    J& name() const { return this->at("name"); }
};

inline Json newMatchPlayer(std::string_view userId, bool bot, std::int64_t level, Json stats, const Json& name) {
    return {{"userId", userId}, {"bot", bot}, {"level", level}, {"stats", std::move(stats)}, {"name", name}};
}

/// A MatchPlayer's stats.
inline Json newMatchPlayerStats(std::int64_t wins, std::int64_t losses, std::int64_t trophies) {
    return {{"wins", wins}, {"losses", losses}, {"trophies", trophies}};
}

/// The fish that an "H2HPlayerKeptFishEvent" tells of.
template <JsonRef J>
class KeptFish : public Record<J> {
public:
    explicit KeptFish(J& json) : Record<J>(json) {}

    /// The cast's result, as the cast gave it.
    J& castResult() const { return this->at("castResult"); }
    J& fishId() const { return castResult()["fishId"]; }
    J& totalPoints() const { return this->at("totalPoints"); }
};

/// An event of the log.
template <JsonRef J>
class MatchEvent : public Record<J> {
public:
    explicit MatchEvent(J& json) : Record<J>(json) {}

    J& type() const { return this->at("type"); }
    J& matchId() const { return this->at("matchId"); }
    J& timestamp() const { return this->at("timestamp"); }
    /// The player who did it, for the events of one player.
    J& userId() const { return this->at("userId"); }
    KeptFish<J> fishRecord() const { return KeptFish(this->at("fishRecord")); }
    bool isKeptFish() const { return type() == "H2HPlayerKeptFishEvent"; }
};

// What each kind of event tells beside its type, match and time.
inline Json newSelectFishStartedEvent(std::string_view expireTime, const Json& playerFishOptions) {
    return {
        {"expireTime", expireTime}, {"playerFishOptions", playerFishOptions}, {"playerFishSelections", Json::object()}};
}

inline Json newSelectFishCompleteEvent(const Json& playerFishSelections, const Json& targetFishIds) {
    return {{"playerFishSelections", playerFishSelections}, {"targetFishIds", targetFishIds}};
}

inline Json newCatchFishStartedEvent(std::string_view expireTime) {
    return {{"expireTime", expireTime}, {"playerFishRecords", Json::object()}};
}

inline Json newPlayerCastEvent(std::string_view userId, const Json& lureId, const Json& boosts) {
    return {{"userId", userId}, {"lureId", lureId}, {"boosts", boosts}, {"castIds", Json::array()}};
}

/// `catchIndex` is how many fish the player had kept in the match before it.
inline Json newKeptFishEvent(std::string_view userId, const Json& castResult, std::int64_t catchIndex,
                             std::int64_t totalPoints) {
    return {{"userId", userId},
            {"fishRecord", {{"castResult", castResult}, {"catchIndex", catchIndex}, {"totalPoints", totalPoints}}}};
}

inline Json newConnectionStatusEvent(std::string_view userId, bool connected) {
    return {{"userId", userId}, {"connected", connected}};
}

/// A player whose link has dropped, and until when the match waits for them.
inline Json newAwayStatusEvent(std::string_view userId, std::string_view reconnectExpireTime) {
    return {{"userId", userId}, {"connected", false}, {"reconnectExpireTime", reconnectExpireTime}};
}

/// One player's line of the results.
inline Json newMatchResult(std::string_view userId, std::string_view matchStatus, std::int64_t score) {
    return {{"userId", userId}, {"matchStatus", matchStatus}, {"score", score}};
}

/// `results` of newMatchResult, the winner first.
inline Json newMatchCompleteEvent(const Json& results, std::string_view finalStatus) {
    return {{"results", results}, {"finalStatus", finalStatus}};
}

/// A player whose link has dropped, until they come back or their time is up.
template <JsonRef J>
class AwayPlayer : public Record<J> {
public:
    explicit AwayPlayer(J& json) : Record<J>(json) {}

    J& until() const { return this->at("until"); }
    /// The id of the task that ends the match for them.
    J& task() const { return this->at("task"); }
};

inline Json newAwayPlayer(std::string_view until, std::int64_t task) {
    return {{"until", until}, {"task", task}};
}

/// What the task that ends the match for an away player is given.
template <JsonRef J>
class ReconnectTaskData : public Record<J> {
public:
    explicit ReconnectTaskData(J& json) : Record<J>(json) {}

    J& userId() const { return this->at("userId"); }
};

inline Json newReconnectTaskData(std::string_view userId) {
    return {{"userId", userId}};
}

template <JsonRef J>
class Match : public Record<J> {
public:
    explicit Match(J& json) : Record<J>(json) {}

    J& id() const { return this->at("id"); }
    J& locationId() const { return this->at("locationId"); }
    J& chatChannelId() const { return this->at("chatChannelId"); }
    /// "selectFish", "selected", "catch" and "complete", in turn.
    J& phase() const { return this->at("phase"); }
    bool isComplete() const { return phase() == "complete"; }
    /// Of MatchPlayer, the one who asked first first.
    J& players() const { return this->at("players"); }
    MatchPlayer<J> player(std::size_t index) const { return MatchPlayer(players().items()[index]); }
    /// By user id, the fish each player is offered.
    J& options() const { return this->at("options"); }
    J& optionsOf(std::string_view userId) const { return options()[userId]; }
    /// By user id, the fish each player has chosen, null until they do.
    J& selections() const { return this->at("selections"); }
    J& selectionOf(std::string_view userId) const { return selections()[userId]; }
    /// The two fish that count, once the choice is over.
    J& targets() const { return this->at("targets"); }
    /// The ids of the players whose game is ready to fish.
    J& ready() const { return this->at("ready"); }
    /// The ids of the players who follow the log.
    J& subscribers() const { return this->at("subscribers"); }
    /// Of MatchEvent, in order.
    J& events() const { return this->at("events"); }
    J& nextChatId() const { return this->at("nextChatId"); }
    /// By user id, the times of the chat messages passed on inside the last window of pacing.
    J& chatSentBy(std::string_view userId) const { return this->at("chatSent")[userId]; }
    J& tutorial() const { return this->at("tutorial"); }
    J& friendMatch() const { return this->at("friendMatch"); }
    /// A friend match that counts trophies.
    J& allowTrophies() const { return this->at("allowTrophies"); }
    J& zeroTrophiesToLose() const { return this->at("zeroTrophiesToLose"); }
    /// When the fishing ends; missing before it begins.
    J& expireTime() const { return this->at("expireTime"); }
    /// By user id, an AwayPlayer.
    J& away() const { return this->at("away"); }
    /// The ids of the players who will not play it again.
    J& rematchRefusedBy() const { return this->at("rematchRefusedBy"); }
};

/// A match as it starts, before its players are added and offered their fish.
inline Json newMatch(std::string_view id, std::string_view locationId, std::string_view chatChannelId, bool tutorial,
                     bool friendMatch, bool allowTrophies, bool zeroTrophiesToLose) {
    return {{"id", id},
            {"locationId", locationId},
            {"chatChannelId", chatChannelId},
            {"phase", "selectFish"},
            {"players", Json::array()},
            {"options", Json::object()},
            {"selections", Json::object()},
            {"ready", Json::array()},
            {"subscribers", Json::array()},
            {"events", Json::array()},
            {"nextChatId", std::int64_t(1)},
            {"tutorial", tutorial},
            {"friendMatch", friendMatch},
            {"allowTrophies", allowTrophies},
            {"zeroTrophiesToLose", zeroTrophiesToLose}};
}

} // namespace tidelark::server
