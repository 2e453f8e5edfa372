/*
 * Describes the scorecards for serialization and answers questions about them. Totals count
 * completed holes, while getStrokesOfHoles adds strokes whether or not a hole is completed. The
 * match-level lookups first find the player's card by user id, then work on its list of holes,
 * where a hole's position is its index.
 */
#include "services/player/match/match_scorecard.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(HoleScore) {
    FIELDS(strokes, tiebreaker, holeCompleted);
}

DESCRIBE(PlayerScorecard) {
    FIELD(holeScores);
}

DESCRIBE(MatchScorecard) {
    FIELD(playerScorecards);
}

static int sumOverCompleted(const std::vector<HoleScore>& holes, int HoleScore::* value) {
    int sum = 0;
    for (const auto& hole : holes)
        if (hole.holeCompleted) sum += hole.*value;
    return sum;
}

int PlayerScorecard::getTiebreaker() const {
    return sumOverCompleted(holeScores, &HoleScore::tiebreaker);
}

int PlayerScorecard::getTotalStrokes() const {
    return sumOverCompleted(holeScores, &HoleScore::strokes);
}

// With strokes 3, 4 and 5, index 2 gives 3 + 4 = 7 and index 0 gives 0. An index beyond the number
// of holes throws from at(), except on an empty card, which gives 0.
int PlayerScorecard::getStrokesOfHoles(int currentHoleIndex) const {
    if (holeScores.empty()) return 0;
    int strokes = 0;
    for (int index = 0; index < currentHoleIndex; ++index) strokes += holeScores.at(index).strokes;
    return strokes;
}

int MatchScorecard::getCurrentHoleIndex(const std::string& userId) const {
    const auto& holes = valueAt(playerScorecards, userId).holeScores;
    const auto open = std::ranges::find(holes, false, &HoleScore::holeCompleted);
    // The -1 also stands for a card without holes. Don't pass it to getHoleScore, whose at()
    // throws; isPlayComplete answers false for it.
    return open == holes.end() ? -1 : int(open - holes.begin());
}

int MatchScorecard::getHoleScore(const std::string& userId, int holeIndex) const {
    return valueAt(playerScorecards, userId).holeScores.at(holeIndex).strokes;
}

bool MatchScorecard::isPlayComplete(const std::string& userId, int holeIndex) const {
    const auto& holes = valueAt(playerScorecards, userId).holeScores;
    return holeIndex >= 0 && holeIndex < std::ssize(holes) && holes[holeIndex].holeCompleted;
}

} // namespace tidelark
