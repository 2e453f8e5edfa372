// A reward that waits for the client to claim it, as the client is told it: what it pays, and the definition that
// the feature which granted it adds for its own screen.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// What a reward gave, as the client is shown it.
template <JsonRef J>
class RewardedItem : public Record<J> {
public:
    explicit RewardedItem(J& json) : Record<J>(json) {}

    /// The reward's id.
    J& id() const { return this->at("id"); }
    /// "virtual" or "premium".
    J& amountOf(std::string_view currency) const { return this->at(currency); }
    /// By boost, a count.
    J& boosts() const { return this->at("boosts"); }
    /// Of {fishId, count}, a stack for each fish.
    J& fishPacks() const { return this->at("fishPacks"); }
    /// Of {locationId, level, count}.
    J& rodPacks() const { return this->at("rodPacks"); }
    J& rewardSeasonPoints() const { return this->at("rewardSeasonPoints"); }
};

/// Before a reward has given anything.
inline Json newRewardedItem(const Json& id) {
    return {{"id", id}, {"fishPacks", Json::array()}, {"rodPacks", Json::array()}};
}

/// One stack of a RewardedItem's lures.
template <JsonRef J>
class LureStack : public Record<J> {
public:
    explicit LureStack(J& json) : Record<J>(json) {}

    J& fishId() const { return this->at("fishId"); }
    J& count() const { return this->at("count"); }
};

inline Json newLureStack(const Json& fishId, std::int64_t count) {
    return {{"fishId", fishId}, {"count", count}};
}

/// Rods of one level that a reward gave at a location.
inline Json newRodPack(std::string_view locationId, const Json& level, const Json& count) {
    return {{"locationId", locationId}, {"level", level}, {"count", count}};
}

/// What a grant pays, as a reward's definition gives it, where a rule makes one rather than taking it from the
/// rewards' table.
template <JsonRef J>
class Reward : public Record<J> {
public:
    explicit Reward(J& json) : Record<J>(json) {}

    /// By boost, a count.
    J& boosts() const { return this->at("boosts"); }
    /// Of the ids of lure packs, one for each pack.
    J& fishPackIds() const { return this->at("fishPackIds"); }
    J& rodPackIds() const { return this->at("rodPackIds"); }
};

/// Coins alone.
inline Json newCoinsReward(const Json& coins) {
    return {{"virtual", coins}};
}

inline Json newCurrencyReward(std::int64_t coins, std::int64_t cash) {
    return {{"virtual", coins}, {"premium", cash}};
}

/// A reward of its own id, to which packs and boosts may be added.
inline Json newReward(std::string_view id, std::int64_t coins, std::int64_t cash) {
    return {{"id", id}, {"virtual", coins}, {"premium", cash}};
}

template <JsonRef J>
class Grant : public Record<J> {
public:
    explicit Grant(J& json) : Record<J>(json) {}

    J& grantId() const { return this->at("grantId"); }
    /// What it is for, such as "tournamentComplete".
    J& reason() const { return this->at("reason"); }
    J& rewardItem() const { return this->at("rewardItem"); }

    // Each feature's own definition.
    /// The prize wheel's: the slots won and their rewards, {slotIndexes, rewardItems, id}.
    J& rewardDefn() const { return this->at("rewardDefn"); }
    J& wheelRewardItems() const { return rewardDefn()["rewardItems"]; }
    J& tournamentRewardDefn() const { return this->at("tournamentRewardDefn"); }
    J& adventureGroupRewardDefn() const { return this->at("adventureGroupRewardDefn"); }
    J& lureSchoolRewardDefn() const { return this->at("LureSchoolRewardDefn"); }
    J& duelRewardsDefn() const { return this->at("h2HRewardsDefn"); }
};

inline Json newGrant(std::int64_t grantId, std::string_view grantTime, std::string_view reason, const Json& rewardItem,
                     std::string_view kind) {
    return {
        {"grantId", grantId}, {"grantTime", grantTime}, {"reason", reason}, {"rewardItem", rewardItem}, {"type", kind}};
}

/// The prize wheel's definition of a spin's grant: the slots won, in the order spun, and each one's reward.
inline Json newWheelRewardDefn(Json slotIndexes, Json rewardItems, const Json& id) {
    auto defn = Json::object();
    // Member by member, so that the lists are moved: a braced list would copy them.
    defn.members().push_back({"slotIndexes", std::move(slotIndexes)});
    defn.members().push_back({"rewardItems", std::move(rewardItems)});
    defn.members().push_back({"id", id});
    return defn;
}

inline Json newTournamentRewardDefn(std::int64_t id, std::string_view tournamentId, std::string_view imageUrl,
                                    std::int64_t place, bool hasRewardsToClaim) {
    return {{"id", id},
            {"tournamentId", tournamentId},
            {"imageURL", imageUrl},
            {"place", place},
            {"hasRewardsToClaim", hasRewardsToClaim}};
}

inline Json newAdventureGroupRewardDefn(const Json& id, std::string_view adventureId, std::string_view groupId,
                                        std::int64_t place, std::int64_t coins, std::int64_t cash) {
    return {
        {"id", id},    {"adventureId", adventureId}, {"adventureGroupId", groupId}, {"place", place}, {"coins", coins},
        {"cash", cash}};
}

inline Json newLureSchoolRewardDefn(const Json& id, const Json& itemId, const Json& coins) {
    return {{"id", id}, {"itemId", itemId}, {"virtual", coins}};
}

/// The grants that wait, oldest first, in the client's record.
inline const Json& grantsIn(const Json& user) {
    return user["rewards"]["rewardsToClaim"];
}

inline Json& grantsOf(Player& player) {
    return player.user["rewards"]["rewardsToClaim"];
}

/// The bonuses that the player's rewards keep giving, as the client is told them.
inline const Json& passiveBonusesIn(const Json& user) {
    return user["rewards"]["passiveBonuses"];
}

} // namespace tidelark::server
