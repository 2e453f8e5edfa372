// The season pass: a ladder of stages climbed with season points, a free and a premium reward on each, and a vault of
// premium rewards above the last stage. Seasons follow each other by the calendar of content/data/season.yaml.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

struct Call;

struct SeasonSpan {
    /// From 0 at the first season.
    std::int64_t index = 0;
    TimePoint start, end;
};

SeasonSpan seasonAt(const Player& player, std::int64_t index);
SeasonSpan currentSeason(const Player& player);

/// Ends a season whose time is up, and starts the one that is running.
void runSeasonUpkeep(Player& player);
/// Points beyond a stage's requirement count towards the next one.
void addSeasonPoints(Player& player, std::int64_t points);
void unlockSeasonStages(Player& player, std::int64_t count);

/// For a store item of the type "rewardSeason": the store's error code when the player cannot buy it now, or empty.
std::string seasonPassRefusal(const Player& player, std::string_view itemId);
void grantSeasonPass(Player& player);

/// The definitions of the running season, and of the one before.
Json seasonTopicMessage(const Player& player, std::string_view origin);
/// What tells the definitions apart from those of another season.
std::string seasonKey(const Player& player);

/// Pushes the season's and the missions' definitions after a login and whenever they change.
void tellSeasonChanges(Call& call);

} // namespace tidelark::server
