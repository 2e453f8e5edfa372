// Scores by hole. The match server also hosts a turn-based game, and these are part of its format; no duel fills them.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"

namespace tidelark {

struct HoleScore {
    int strokes = 0;
    int tiebreaker = 0;
    bool holeCompleted = false;
};

struct PlayerScorecard {
    std::vector<HoleScore> holeScores;
    /// Not on the wire.
    bool displayEarly = false;

    /// These two count the completed holes.
    int getTiebreaker() const;
    int getTotalStrokes() const;
    /// Over the holes before that one.
    int getStrokesOfHoles(int currentHoleIndex) const;
};

/// The lookups throw for a player without a scorecard.
struct MatchScorecard {
    /// By user id.
    OrderedMap<std::string, PlayerScorecard> playerScorecards;

    /// The first hole that is not completed, or -1.
    int getCurrentHoleIndex(const std::string& userId) const;
    int getHoleScore(const std::string& userId, int holeIndex) const;
    bool isPlayComplete(const std::string& userId, int holeIndex) const;
};

} // namespace tidelark
