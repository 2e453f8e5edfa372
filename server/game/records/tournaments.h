// The player's tournaments: the entries and history as the client is told them, and the scores and badges that the
// server keeps.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// A round's one stage of an entry.
template <JsonRef J>
class TournamentStage : public Record<J> {
public:
    explicit TournamentStage(J& json) : Record<J>(json) {}

    J& roundsCompleted() const { return this->at("roundsCompleted"); }
    J& processed() const { return this->at("processed"); }
    /// By fish id, the best catch of each.
    J& fishStats() const { return this->at("objectiveResults")["fishStats"]; }
};

template <JsonRef J>
class TournamentEntry : public Record<J> {
public:
    explicit TournamentEntry(J& json) : Record<J>(json) {}

    J& rewardDefnId() const { return this->at("rewardDefnId"); }
    /// Rounds have a single stage.
    TournamentStage<J> stage() const { return TournamentStage(this->at("stages")["0"]); }
};

/// The entry of a round that the player's first catch has just joined.
inline Json newTournamentEntry(std::string_view roundId, std::string_view category, std::string_view instanceId) {
    return {{"id", roundId},
            {"category", category},
            {"cohort", {{"id", "1"}, {"tier", 0}}},
            {"tournamentInstanceId", instanceId},
            {"rewardDefnId", 0},
            {"stages",
             {{"0",
               {{"roundsStarted", 1},
                {"roundsCompleted", 0},
                {"processed", false},
                {"objectiveResults", {{"fishStats", Json::object()}}}}}}}};
}

/// The best catch of one fish in an entry.
template <JsonRef J>
class TournamentCatch : public Record<J> {
public:
    explicit TournamentCatch(J& json) : Record<J>(json) {}

    J& points() const { return this->at("points"); }
};

inline Json newTournamentCatch(std::int64_t points, std::int64_t stars, double weight) {
    return {{"points", points}, {"stars", stars}, {"weight", weight}};
}

/// The "tournament" member of the client's record.
template <JsonRef J>
class TournamentData : public Record<J> {
public:
    explicit TournamentData(J& json) : Record<J>(json) {}

    /// By round id.
    J& activeEntries() const { return this->at("activeEntries"); }
    J& tournamentsEntered() const { return this->at("historyStats")["tournamentsEntered"]; }
    /// By category, the rounds settled last, newest first.
    J& recentCompleted(std::string_view category) const { return this->at("completedSubset")[category]["recent"]; }
    /// By category, the best rounds; none are kept here.
    J& topCompleted(std::string_view category) const { return this->at("completedSubset")[category]["top"]; }
    /// By category, the rounds joined before any catch.
    J& preAutoJoined() const { return this->at("preAutoJoined"); }
    J& rodPackAutoLocation() const { return this->at("rodPackAutoLocation"); }
};

/// What the server keeps of a round that the player has entered and that has not been settled.
template <JsonRef J>
class KeptRound : public Record<J> {
public:
    explicit KeptRound(J& json) : Record<J>(json) {}

    J& score() const { return this->at("score"); }
};

inline Json newKeptRound(std::string_view instanceId) {
    return {{"instanceId", instanceId}, {"score", 0}};
}

template <JsonRef J>
class TournamentBadge : public Record<J> {
public:
    explicit TournamentBadge(J& json) : Record<J>(json) {}

    J& tournamentInstanceId() const { return this->at("tournamentInstanceId"); }
    J& score() const { return this->at("score"); }
    J& category() const { return this->at("category"); }
};

inline Json newTournamentBadge(std::string_view instanceId, std::int64_t rank, std::int64_t score,
                               std::string_view imageUrl, std::string_view dateAwarded, std::string_view category) {
    return {{"tournamentInstanceId", instanceId}, {"rank", rank},        {"score", score}, {"imageUrl", imageUrl},
            {"dateAwarded", dateAwarded},         {"category", category}};
}

/// The server's own part of the player's tournaments.
template <JsonRef J>
class TournamentNotes : public Record<J> {
public:
    explicit TournamentNotes(J& notes) : Record<J>(notes) {}

    /// By round id.
    J& rounds() const { return this->at("tournamentRounds"); }
    KeptRound<J> round(std::string_view roundId) const { return KeptRound(rounds()[roundId]); }
    J& badges() const { return this->at("tournamentBadges"); }
    /// The ids of the running rounds that the client was last told of.
    J& told() const { return this->at("tournamentsTold"); }
};

/// The shared schedule of rounds: by category the start of its run, and by round id the time a round was ended early.
template <JsonRef J>
class TournamentSchedule : public Record<J> {
public:
    explicit TournamentSchedule(J& json) : Record<J>(json) {}

    J& starts() const { return this->at("starts"); }
    J& cuts() const { return this->at("cuts"); }
};

/// Before any category has begun its run.
inline Json newTournamentSchedule() {
    return {{"starts", Json::object()}, {"cuts", Json::object()}};
}

/// In the client's record.
inline const Json& tournamentDataIn(const Json& user) {
    return user["tournament"];
}

inline TournamentData<Json> tournamentDataOf(Player& player) {
    return TournamentData(player.user["tournament"]);
}

inline TournamentData<const Json> tournamentDataOf(const Player& player) {
    return TournamentData(tournamentDataIn(player.user));
}

inline TournamentNotes<Json> tournamentNotesOf(Player& player) {
    return TournamentNotes(player.notes);
}

inline TournamentNotes<const Json> tournamentNotesOf(const Player& player) {
    return TournamentNotes(player.notes);
}

} // namespace tidelark::server
