// A match of any kind as the server describes it, its players, and the lines of its result.
#pragma once

#include "engine/object/object.h"

#include <optional>
#include <vector>

namespace tidelark {

struct Inventory;
struct MatchScorecard;

struct MatchBotConfig {};

/// Shown on a player's card in place of the profile's figures.
struct H2HStatOverrides {
    int wins = 0;
    int losses = 0;
    int trophies = 0;
};

struct MatchPlayerInfo {
    enum class MatchStatus { ACTIVE, ELIMINATED, FORFEITED, DISCONNECTED };

    std::string userId;
    /// Present exactly when the server plays this side.
    Ref<MatchBotConfig> botConfig;
    Ref<Inventory> inventory;
    int userLevel = 0;
    Ref<H2HStatOverrides> h2hStatOverrides;
};

struct MatchInfo {
    std::string id;
    /// By player index.
    std::vector<Ref<MatchPlayerInfo>> players;
    std::string locationId;
    Ref<MatchScorecard> scorecard;
    /// Empty when the match has no chat.
    std::string chatChannelId;
    bool isFriendMatch = false;
    bool zeroTrophiesToLose = false;
    /// When false, a friend match changes no duel statistics.
    bool allowTrophiesInFriendMatches = false;
};

struct MatchLeaderboardEntry {
    using MatchStatus = MatchPlayerInfo::MatchStatus;

    std::string userId;
    MatchStatus matchStatus = MatchStatus::ACTIVE;

    bool forfeited() const { return matchStatus == MatchStatus::FORFEITED || matchStatus == MatchStatus::DISCONNECTED; }
    bool eliminated() const { return matchStatus != MatchStatus::ACTIVE; }
};

/// A result line of the server's turn-based game.
struct MatchHoleLeaderboardEntry : MatchLeaderboardEntry {
    bool holeCompleted = false;
    std::optional<float> distanceToHole;

    bool wasShotTaken() const { return holeCompleted || distanceToHole.value_or(0) > 0; }
    bool wasHoleInOne() const { return holeCompleted; }
};

} // namespace tidelark
