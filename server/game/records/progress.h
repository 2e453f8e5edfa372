// The player's progress, as the client is told it: the level, the tutorial's stages, the lure school and the catch
// book; and the server's mark of the duel tutorial.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// The "level" member of the client's record.
template <JsonRef J>
class LevelRecord : public Record<J> {
public:
    explicit LevelRecord(J& json) : Record<J>(json) {}

    J& level() const { return this->at("level"); }
    /// Towards the next level.
    J& xp() const { return this->at("xp"); }
    J& xpRequired() const { return this->at("xpRequired"); }
};

/// A level just reached, with none of its experience yet.
inline Json newLevelRecord(std::int64_t level, const Json& xpRequired) {
    return {{"level", level}, {"xp", 0}, {"xpRequired", xpRequired}};
}

/// What the client is told of a level reached.
inline Json newLevelUp(std::int64_t level, const Json& rewardedItem) {
    return {{"newLevel", level}, {"rewardedItem", rewardedItem}};
}

/// The "lureSchool" member of the client's record.
template <JsonRef J>
class LureSchool : public Record<J> {
public:
    explicit LureSchool(J& json) : Record<J>(json) {}

    J& enabled() const { return this->at("enabled"); }
    /// The group of tiers that the player follows.
    J& group() const { return this->at("group"); }
    J& completedItemIds() const { return this->at("completedItemIds"); }
    J& skippedItemIds() const { return this->at("skippedItemIds"); }
    J& activeItemId() const { return this->at("activeItemId"); }
    /// On the active tier.
    J& itemProgress() const { return this->at("itemProgress"); }
};

/// What the catch book keeps of one fish.
template <JsonRef J>
class FishStats : public Record<J> {
public:
    explicit FishStats(J& json) : Record<J>(json) {}

    J& maxWeight() const { return this->at("maxWeight"); }
    J& maxStars() const { return this->at("maxStars"); }
    J& maxPoints() const { return this->at("maxPoints"); }
    J& totalWeight() const { return this->at("totalWeight"); }
    J& totalCaught() const { return this->at("totalCaught"); }
    J& starRewardsClaimed() const { return this->at("starRewardsClaimed"); }
};

inline Json newFishStats(double maxWeight, std::int64_t maxStars, std::int64_t maxPoints, double totalWeight,
                         std::int64_t totalCaught, const Json::Array& starRewardsClaimed) {
    return {{"maxWeight", maxWeight},     {"maxStars", maxStars},       {"maxPoints", maxPoints},
            {"totalWeight", totalWeight}, {"totalCaught", totalCaught}, {"starRewardsClaimed", starRewardsClaimed}};
}

/// The "fishCollection" member of the client's record. A page is a location's level, as text.
template <JsonRef J>
class CatchBook : public Record<J> {
public:
    explicit CatchBook(J& json) : Record<J>(json) {}

    /// By page, then by fish id, the FishStats.
    J& pages() const { return this->at("fishStats"); }
    /// By fish id, its FishStats.
    J& page(std::string_view page) const { return pages()[page]; }
    /// By page, the star milestones whose rewards are claimed.
    J& locationStarRewardsClaimed() const { return this->at("locationStarRewardsClaimed"); }
    J& locationStarRewardsClaimed(std::string_view page) const { return locationStarRewardsClaimed()[page]; }
};

inline LevelRecord<Json> levelRecordOf(Player& player) {
    return LevelRecord(player.user["level"]);
}

inline LevelRecord<const Json> levelRecordIn(const Json& user) {
    return LevelRecord(user["level"]);
}

inline LevelRecord<const Json> levelRecordOf(const Player& player) {
    return levelRecordIn(player.user);
}

inline LureSchool<Json> lureSchoolOf(Player& player) {
    return LureSchool(player.user["lureSchool"]);
}

/// Of the client's record.
inline LureSchool<const Json> lureSchoolIn(const Json& user) {
    return LureSchool(user["lureSchool"]);
}

inline LureSchool<const Json> lureSchoolOf(const Player& player) {
    return lureSchoolIn(player.user);
}

/// The rewards of the levels reached in this request, which go out with the sideband.
inline Json& announcedLevelUpsOf(Player& player) {
    return player.announcements["levelUpRewards"];
}

/// Of the client's record.
inline CatchBook<const Json> catchBookIn(const Json& user) {
    return CatchBook(user["fishCollection"]);
}

inline CatchBook<Json> catchBookOf(Player& player) {
    return CatchBook(player.user["fishCollection"]);
}

inline CatchBook<const Json> catchBookOf(const Player& player) {
    return catchBookIn(player.user);
}

/// The tutorial's stages that the client's record says the player has reached.
inline const Json& ftueStagesIn(const Json& user) {
    return user["ftueStages"];
}

inline Json& ftueStagesOf(Player& player) {
    return player.user["ftueStages"];
}

inline const Json& ftueStagesOf(const Player& player) {
    return ftueStagesIn(player.user);
}

/// Whether the player is in the duel tutorial.
inline const Json& duelTutorialOf(const Player& player) {
    return player.notes["h2hFtue"];
}

/// A setter rather than a writable overload, so that reading it adds nothing.
inline void setDuelTutorial(Player& player, bool inTutorial) {
    player.notes["h2hFtue"] = inTutorial;
}

} // namespace tidelark::server
