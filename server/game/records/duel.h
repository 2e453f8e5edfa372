// The player's duels: the record of wins and trophies and the ticket to the match under way, as the client is told
// them, and what the server keeps of the player's last duel.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// The client's ticket to a match.
template <JsonRef J>
class MatchTicket : public Record<J> {
public:
    explicit MatchTicket(J& json) : Record<J>(json) {}

    J& matchToken() const { return this->at("matchToken"); }
};

inline Json newMatchTicket(std::string_view token) {
    return {{"matchToken", token}};
}

/// What the client holds of a match under its token.
inline Json newActiveMatch(std::string_view token, std::string_view matchId, std::string_view createTime,
                           std::string_view paramsType) {
    return {
        {"token", token}, {"matchId", matchId}, {"createTime", createTime}, {"matchParams", {{"type", paramsType}}}};
}

/// The "h2h" member of the client's record.
template <JsonRef J>
class DuelRecord : public Record<J> {
public:
    explicit DuelRecord(J& json) : Record<J>(json) {}

    J& wins() const { return this->at("wins"); }
    J& losses() const { return this->at("losses"); }
    J& trophies() const { return this->at("trophies"); }
    J& maxTrophies() const { return this->at("maxTrophies"); }
    /// A MatchTicket, null between duels.
    J& activeMatch() const { return this->at("activeMatch"); }
    J& activeMatchToken() const { return MatchTicket(activeMatch()).matchToken(); }
};

/// What the server keeps of the player's last duel until the player has left its results.
template <JsonRef J>
class DuelNotes : public Record<J> {
public:
    explicit DuelNotes(J& json) : Record<J>(json) {}

    J& matchId() const { return this->at("matchId"); }
    /// Once the match has paid the player.
    J& complete() const { return this->at("complete"); }
    J& grantId() const { return this->at("grantId"); }
    /// The grant as it was made, to show it again.
    J& grant() const { return this->at("grant"); }
    bool hasGrant() const { return this->json().has("grant"); }
    /// The session that the results were first claimed in.
    J& claimedIn() const { return this->at("claimedIn"); }
    J& shownAgain() const { return this->at("shownAgain"); }
    /// The player has gone on from the results.
    J& left() const { return this->at("left"); }
    /// The duel's clock has ended the fight under way.
    J& fightEnded() const { return this->at("fightEnded"); }
};

/// The notes of a match just begun.
inline Json newDuelNotes(std::string_view matchId) {
    return {{"matchId", matchId}};
}

/// What a duel brings the player, as the grant of its reward shows it.
template <JsonRef J>
class DuelRewards : public Record<J> {
public:
    explicit DuelRewards(J& json) : Record<J>(json) {}

    J& id() const { return this->at("id"); }
    J& coinsWon() const { return this->at("coinsWon"); }
    J& medals() const { return this->at("medals"); }
    J& medalAwardType() const { return this->at("medalAwardType"); }
    J& mysteryBagType() const { return this->at("mysteryBagType"); }
    J& mysteryBagAwardType() const { return this->at("mysteryBagAwardType"); }
    J& possibleTrophiesEarned() const { return this->at("possibleTrophiesEarned"); }
};

/// Before its grant gives it an id; `medals` and the bag's award say what a win brings, as far as there is room.
inline Json newDuelRewards(const Json& matchId, std::string_view placementType, std::int64_t place,
                           std::int64_t coinsWon, std::string_view mysteryBagAwardType, std::string_view mysteryBagType,
                           std::string_view mysteryBagAssetType, std::int64_t medals, std::string_view medalAwardType,
                           std::int64_t possibleTrophiesEarned, std::int64_t opponentsTrophiesEarned) {
    return {{"id", std::int64_t(0)},
            {"rewardIds", Json::array()},
            {"matchId", matchId},
            {"placementType", placementType},
            {"place", place},
            {"coinsWon", coinsWon},
            {"mysteryBagAwardType", mysteryBagAwardType},
            {"mysteryBagType", mysteryBagType},
            {"mysteryBagAssetType", mysteryBagAssetType},
            {"medals", medals},
            {"medalAwardType", medalAwardType},
            {"possibleTrophiesEarned", possibleTrophiesEarned},
            {"opponentsTrophiesEarned", opponentsTrophiesEarned}};
}

/// How many duels have paid the player since the last midnight.
template <JsonRef J>
class DuelRewardsToday : public Record<J> {
public:
    explicit DuelRewardsToday(J& json) : Record<J>(json) {}

    J& count() const { return this->at("count"); }
    J& until() const { return this->at("until"); }
};

inline Json newDuelRewardsToday(std::string_view until) {
    return {{"count", std::int64_t(0)}, {"until", until}};
}

/// On a server for tests, how a duel's bot plays against the player: {"idle": true} or {"skill": 0.3}.
template <JsonRef J>
class DuelBotSettings : public Record<J> {
public:
    explicit DuelBotSettings(J& json) : Record<J>(json) {}

    J& idle() const { return this->at("idle"); }
    J& skill() const { return this->at("skill"); }
};

/// Of the client's record.
inline DuelRecord<const Json> duelRecordIn(const Json& user) {
    return DuelRecord(user["h2h"]);
}

inline DuelRecord<Json> duelRecordOf(Player& player) {
    return DuelRecord(player.user["h2h"]);
}

inline DuelRecord<const Json> duelRecordOf(const Player& player) {
    return duelRecordIn(player.user);
}

/// What the server keeps of a bot: its "skill", from 0.05 to 1.
template <JsonRef J>
class BotNotes : public Record<J> {
public:
    explicit BotNotes(J& json) : Record<J>(json) {}

    J& skill() const { return this->at("skill"); }
};

/// The data of a bot's turn task: which bot plays, in which role.
template <JsonRef J>
class BotTurnData : public Record<J> {
public:
    explicit BotTurnData(J& json) : Record<J>(json) {}

    J& bot() const { return this->at("bot"); }
    J& role() const { return this->at("role"); }
};

inline Json newBotTurnData(std::string_view botId, std::string_view role) {
    return {{"bot", botId}, {"role", role}};
}

inline BotNotes<Json> botNotesOf(Player& bot) {
    return BotNotes(bot.notes["bot"]);
}

/// The "match" member of the client's record, which holds its tickets.
inline const Json& matchDataIn(const Json& user) {
    return user["match"];
}

/// By match token, the tickets the client holds.
inline Json& activeMatchesOf(Player& player) {
    return player.user["match"]["activeMatches"];
}

inline DuelNotes<Json> duelNotesOf(Player& player) {
    return DuelNotes(player.notes["duel"]);
}

/// Once the player has left the results of the last duel.
inline void dropDuelNotes(Player& player) {
    player.notes.erase("duel");
}

inline DuelRewardsToday<Json> duelRewardsTodayOf(Player& player) {
    return DuelRewardsToday(player.notes["duelRewardsToday"]);
}

/// A DuelBotSettings, or null.
inline Json& duelBotSettingsOf(Player& player) {
    return player.user["debugDuelBot"];
}

/// Of a bot: whether a fish is on its line.
inline Json& duelBotHookedOf(Player& bot) {
    return bot.notes["duelBot"]["onLine"];
}

/// The id of the match whose cast is under way.
inline Json& duelCastOf(Player& player) {
    return player.notes["duelCast"];
}

inline void dropDuelCast(Player& player) {
    player.notes.erase("duelCast");
}

} // namespace tidelark::server
