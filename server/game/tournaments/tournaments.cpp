// A player's entries: a catch enters the running rounds in which it counts, and an ended round is settled with its
// place's reward and a badge. The commands and the tasks of the rounds are here too.
#include "server/game/tournaments/tournaments.h"

#include "server/commands/command.h"
#include "server/game/records/grants.h"
#include "server/game/records/stored_player.h"
#include "server/game/records/tournaments.h"
#include "server/game/rewards/grants.h"
#include "server/game/tournaments/boards.h"
#include "server/game/upkeep.h"
#include "server/shared/bots.h"
#include "server/shared/scheduler.h"
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>

namespace tidelark::server {

using namespace tournaments;

namespace {

/// What a place wins, in the form a grant gives it. Null beyond the last band.
Json rewardFor(const Json& categoryRules, std::size_t place) {
    // This is the rules' own limit, even when fillTournamentBoards has lengthened the board.
    if (std::int64_t(place) > categoryRules["maxParticipants"].integer()) return Json();
    for (const auto& band : categoryRules["rewards"].items()) {
        // The first band that reaches the place wins, so the rules must list the bands by rising
        // maxRank: with 1, 3 and 10, place 2 passes over the first and takes the second.
        if (band["maxRank"].integer() < std::int64_t(place)) continue;
        auto json = newReward(fmt::format("reward.tournament.{}", place), band["coins"].integerOr(0),
                              band["cash"].integerOr(0));
        const Reward reward(json);
        if (band.has("boosts")) reward.boosts() = band["boosts"];
        // A pack is listed once for each one won: an amount of 3 appends the same id three times.
        for (std::int64_t count = band["fishPackAmount"].integerOr(0); count > 0; --count)
            reward.fishPackIds().append(fmt::format("lures.{}", band["fishPackBagType"].text()));
        for (std::int64_t count = band["rodPackAmount"].integerOr(0); count > 0; --count)
            reward.rodPackIds().append(fmt::format("rods.{}", band["rodPackBagType"].text()));
        return json;
    }
    return Json();
}

// Moves one ended round from the active entries to the completed ones, with a grant and a badge.
// Erasing the kept round is what stops the next upkeep from settling it again, so the score has to
// be read before that.
void settle(Player& player, const Round& round) {
    const auto data = tournamentDataOf(player);
    const auto notes = tournamentNotesOf(player);
    // This must be a copy, since the next line erases the original.
    auto entry = data.activeEntries()[round.id];
    data.activeEntries().erase(round.id);
    const auto place = placeOf(player, round);
    const auto score = notes.round(round.id).score().integerOr(0);
    notes.rounds().erase(round.id);
    const auto reward = rewardFor(categoryRules(player.tables, round.category), place);
    const auto image = imageUrl(player, round.locationId, round.category);

    // A place without a reward still gets a grant, holding an empty object; the last argument of
    // the definition below tells the two cases apart.
    const Grant grant(
        addGrant(player, "TournamentRewardGrant", "tournamentComplete", reward.isNull() ? Json::object() : reward));
    const auto defnId = player.nextSerial();
    grant.tournamentRewardDefn() =
        newTournamentRewardDefn(defnId, round.id, image, std::int64_t(place), !reward.isNull());
    // The marks go into entry, so they have to be set before it is copied into the completed list.
    const TournamentEntry settled(entry);
    settled.rewardDefnId() = defnId;
    settled.stage().roundsCompleted() = 1;
    settled.stage().processed() = true;

    auto& recent = data.recentCompleted(round.category);
    recent.items().insert(recent.items().begin(), entry);
    // The newest stands first, and the eleventh falls off the end.
    if (recent.size() > 10) recent.items().pop_back();
    if (auto& top = data.topCompleted(round.category); top.isNull()) top = Json::array();

    notes.badges().append(newTournamentBadge(round.instanceId(), std::int64_t(place), score, image,
                                             formatTime(round.end), round.category));
}

/// Every running round is open to the player without a fee, so all of them are joined in advance.
void joinRunningRounds(Player& player) {
    // Each category has its list even when nothing runs or tournaments are still locked. The
    // record is assigned only when the lists differ from it.
    auto joined = Json::object();
    for (const auto category : CATEGORIES) joined[category] = Json::array();
    if (opensTournaments(player))
        for (const auto& round : runningRounds(player)) joined[round.category].append(round.id);
    if (auto& preAutoJoined = tournamentDataOf(player).preAutoJoined(); preAutoJoined != joined) preAutoJoined = joined;
}

// The commands.

std::optional<Round> requestedRound(const Call& call, std::string_view member) {
    return roundNamed(call.world, call.params[member].text());
}

// An id that names no round gives a null info here, where the rewards and leaderboard commands
// require a round.
Json getTournamentInfo(Call& call) {
    const auto round = requestedRound(call, "tournamentId");
    return {{"tournamentInfo", round ? infoOf(call.player, *round) : Json()}};
}

Json getTournamentRewards(Call& call) {
    const auto round = requestedRound(call, "tournamentId");
    require(round.has_value(), "There is no such tournament");
    return {{"tournamentConfig", configOf(call.player, *round)}};
}

Json getTournamentLeaderboard(Call& call) {
    // A settled round's board stands as it ended.
    const auto round = roundOfInstance(call.world, call.params["tournamentInstanceId"].text());
    require(round.has_value(), "There is no such tournament");
    return {{"leaderboard", leaderboardOf(call.player, *round)}};
}

// Ids that name no round, and rounds for which entryRowOf gives null, are left out of the answer
// without failing the call.
Json getLatestTournamentEntries(Call& call) {
    auto entries = Json::object();
    for (const auto& instanceId : call.params["tournamentInstanceIds"].items()) {
        const auto round = roundOfInstance(call.world, instanceId.text());
        if (!round) continue;
        if (auto row = entryRowOf(call.player, *round); !row.isNull()) entries[instanceId.text()] = std::move(row);
    }
    return {{"tournamentEntries", entries}};
}

/// All-time standings are not kept on this server.
Json getGlobalTournamentLeaderboard(Call&) {
    return {{"topPlayers", Json::array()}, {"userLocalPlayers", Json::array()}};
}

Json scheduleContent(const Player& player) {
    auto scheduled = Json::array();
    if (opensTournaments(player))
        for (const auto& round : runningRounds(player)) scheduled.append(infoOf(player, round));
    return {{"scheduledTournaments", scheduled}};
}

// The topic and type are written again in tournamentScheduleMessage, so the two places have to
// stay alike.
const LoginTopic topic{"tournament", "TournamentScheduleUpdatedMessage", scheduleContent};

constexpr std::string_view ROUND_ENDS = "tournament.roundEnds";

/// Loading each local entrant ranks the round for them (their upkeep settles it); then they are told.
void endRound(TaskCall& task) {
    const auto round = roundNamed(task.world, task.subject);
    if (!round) return;
    // The end is worked out anew from the rules and cuts. A task that comes at 12:50 and finds the
    // end at 13:00 books itself again and tells nobody yet.
    if (task.world.now() < round->end) {
        task.world.scheduler.schedule(round->end, ROUND_ENDS, round->id);
        return;
    }
    auto& board = scoreBoard(task.world);
    // The limit is the board's whole size, so no entrant is missed however long the board is.
    for (const auto& entry : board.top(round->instanceId(), board.size(round->instanceId()))) {
        const auto& userId = entry.userId;
        auto* player = task.effects.findPlayer(userId);
        if (!player) continue;
        Json::Array pushes;
        tellTournamentScheduleChange(*player, pushes);
        for (auto& message : pushes) task.pushTo(userId, std::move(message));
    }
}
const Task roundEnds{ROUND_ENDS, endRound};

// Drops the bool so that the function fits Upkeep::Handler, by which type the overload is chosen
// below.
void settle(Player& player) {
    settleEndedTournaments(player);
}
const Upkeep upkeep{"tournaments", settle};

const Command commands[] = {
    {"GetTournamentInfoCommand", getTournamentInfo},
    {"GetTournamentRewardsCommand", getTournamentRewards},
    {"GetTournamentLeaderboardCommand", getTournamentLeaderboard},
    {"GetLatestTournamentEntriesCommand", getLatestTournamentEntries},
    {"GetGlobalTournamentLeaderboardCommand", getGlobalTournamentLeaderboard},
};

} // namespace

void enterCatchInTournaments(Player& player, const Json& fish, std::int64_t points, std::int64_t stars, double weight) {
    // A duel's bot fishes through the same commands, and the boards have bots of their own.
    if (!opensTournaments(player) || isBot(player.id)) return;
    const auto& fishId = fish["id"];
    for (const auto& round : runningRounds(player)) {
        if (round.locationId != fish["locationId"].text()) continue;
        if (!roundRules(player.tables, round.locationId, round.category)["fish"].contains(fishId)) continue;

        const auto data = tournamentDataOf(player);
        const auto notes = tournamentNotesOf(player);
        auto& entry = data.activeEntries()[round.id];
        // The entry is null until the first catch that counts, so tournamentsEntered rises once
        // for a round however many fish follow.
        if (entry.isNull()) {
            entry = newTournamentEntry(round.id, round.category, round.instanceId());
            data.tournamentsEntered().add(1);
            // A round just joined starts its score from nothing.
            notes.round(round.id).json() = newKeptRound(round.instanceId());
        }
        // An absent best counts as -1 below, so a first catch of 0 points is still kept, while a
        // later catch with equal points leaves the best alone.
        auto& best = TournamentEntry(entry).stage().fishStats()[fishId.text()];
        // A better catch replaces the best whole, so that its points, stars and weight are all of one fish.
        if (points > TournamentCatch(best).points().integerOr(-1)) best = newTournamentCatch(points, stars, weight);
        // The score sums the catches while the best keeps one of each fish: the same fish at 30
        // and then 20 points leaves a best of 30 and a score of 50. registerOwnScore is handed no
        // score, so the sum has to be up to date first.
        notes.round(round.id).score().add(points);
        registerOwnScore(player, round);
    }
}

bool settleEndedTournaments(Player& player) {
    // Collected first, because settle erases from the same rounds that this loop walks. A kept id
    // that names no round is passed over and stays.
    std::vector<Round> ended;
    for (const auto& [id, kept] : tournamentNotesOf(player).rounds().members())
        if (const auto round = roundNamed(player.world, id); round && player.now >= round->end) ended.push_back(*round);
    for (const auto& round : ended) settle(player, round);
    // Runs even when nothing has ended, since a new round may have begun.
    joinRunningRounds(player);
    return !ended.empty();
}

Json tournamentScheduleMessage(const Player& player) {
    auto message = scheduleContent(player);
    message.merge({{"topic", "tournament"}, {"type", "TournamentScheduleUpdatedMessage"}});
    return message;
}

void tellTournamentScheduleChange(Player& player, Json::Array& pushes) {
    auto ids = Json::array();
    if (opensTournaments(player))
        for (const auto& round : runningRounds(player)) ids.append(round.id);
    auto& told = tournamentNotesOf(player).told();
    // A player who was never told of a round and has none now gets no message. Once the last round
    // told of is gone, the empty list does go out.
    if (told == ids || (ids.size() == 0 && told.isNull())) return;
    told = ids;
    pushes.push_back(tournamentScheduleMessage(player));
}

// Works on the stored JSON without loading a Player, so a round that has ended but is not yet
// settled has no badge here.
Json tournamentStatsOf(const Json& player) {
    const TournamentNotes notes(storedNotesOf(player));
    const TournamentData data(tournamentDataIn(storedUserOf(player)));
    auto badges = Json::object();
    for (const auto& badge : notes.badges().items()) badges[TournamentBadge(badge).category().text()].append(badge);
    return {{"recentBadges", badges}, {"tournamentsEntered", data.tournamentsEntered()}};
}

void scheduleTournamentEnds(World& world, const Player& player) {
    for (const auto& [id, kept] : tournamentNotesOf(player).rounds().members()) {
        const auto round = roundNamed(world, id);
        if (!round) continue;
        // The entrants of a round share one task: the second player in a round finds the first
        // one's task pending and adds none.
        const auto pending = world.scheduler.pending(round->id);
        if (std::ranges::none_of(pending, [](const ScheduledTask& task) { return task.kind == ROUND_ENDS; }))
            world.scheduler.schedule(round->end, ROUND_ENDS, round->id);
    }
}

void endTournamentRounds(World& world, std::string_view category) {
    const auto& tables = world.tables;
    const auto now = world.now();
    auto schedule = scheduleOf(world);
    const TournamentSchedule times(schedule);
    for (const auto name : CATEGORIES) {
        if (!category.empty() && category != name) continue;
        // The start belongs to the whole category, so it moves only after all locations are done.
        // Moved earlier, it would lie ahead of now, and roundAt would find no round at the
        // remaining locations.
        for (const auto& [locationId, categories] : locationRules(tables).members()) {
            if (!categories.has(name)) continue;
            const auto round = roundAt(tables, schedule, locationId, name, now);
            if (!round) continue;
            times.cuts()[round->id] = formatTime(now);
            // The task booked for the old end gives way to one that is due now.
            world.scheduler.cancel(ROUND_ENDS, round->id);
            world.scheduler.schedule(now, ROUND_ENDS, round->id);
        }
        // Right after, so that the next round is not the one that has just been ended.
        times.starts()[name] = formatTime(now + Ticks(1));
    }
    // endRound reads the saved schedule, so the cuts must be stored before its task runs;
    // otherwise it would find the old end and book itself again.
    saveSchedule(world, schedule);
}

} // namespace tidelark::server
