/*
 * Keeps two lists of tournaments: all that are scheduled, and those that pass the filter for this
 * player. Both replace and merge write the full list first and then admit tournaments to the
 * filtered one, since the filter looks up other tournaments in the full list.
 */
#include "services/progression/tournaments/tournament_schedule.h"

namespace tidelark {

namespace {

auto hasId(const std::string& id) {
    // Captures a copy of the id, because the returned predicate outlives the call.
    return [id](const Ref<TournamentInfo>& tournament) { return tournament->id == id; };
}

/// Whether `predicate` holds for the tournament ids of some rule that asks for earlier finishes.
template <class Predicate>
bool anyFinishesRule(const TournamentInfo& tournament, Predicate predicate) {
    return tournament.config && std::ranges::any_of(tournament.config->entryRequirements, [&](const auto& requirement) {
               // Null for other kinds of requirement, which are skipped.
               const auto rule = as<TournamentFinishesRule>(requirement);
               return rule && predicate(rule->tournamentIds);
           });
}

} // namespace

void TournamentSchedule::replace(const TournamentInfos& tournaments) {
    // Stored whole before the first admit; otherwise a tournament that waits on a later one in the
    // list would be filtered out.
    unFilteredScheduledTournaments = tournaments;
    scheduledTournaments.clear();
    for (const auto& tournament : tournaments) admit(tournament);
}

void TournamentSchedule::merge(const std::string& tournamentId, const Ref<TournamentInfo>& tournament) {
    if (!unFilteredScheduledTournaments) return;
    std::erase_if(scheduledTournaments, hasId(tournamentId));
    std::erase_if(*unFilteredScheduledTournaments, hasId(tournamentId));
    // Here too the full list comes first. A tournament that fails the filter stays in this list
    // only.
    unFilteredScheduledTournaments->push_back(tournament);
    admit(tournament);
}

Ref<TournamentInfo> TournamentSchedule::findFiltered(const std::string& tournamentId) const {
    return firstOrDefault(scheduledTournaments, hasId(tournamentId));
}

Ref<TournamentInfo> TournamentSchedule::findUnfiltered(const std::string& tournamentId) const {
    return unFilteredScheduledTournaments ? firstOrDefault(*unFilteredScheduledTournaments, hasId(tournamentId))
                                          : nullptr;
}

std::optional<TournamentInfos> TournamentSchedule::unlockedBy(const std::string& tournamentId) const {
    // No value means that no schedule has arrived yet; an empty list means that this tournament
    // unlocks nothing.
    if (!unFilteredScheduledTournaments) return std::nullopt;
    TournamentInfos unlocked;
    for (const auto& tournament : *unFilteredScheduledTournaments)
        if (anyFinishesRule(*tournament, [&](const auto& ids) { return contains(ids, tournamentId); }))
            unlocked.push_back(tournament);
    return unlocked;
}

bool TournamentSchedule::tournamentPassesScheduleFilter(const TournamentInfo& tournament) const {
    if (tournament.userEligible) return true;
    const auto& config = tournament.config;
    if (!config || !config->metadata || !config->metadata->displayWhenIneligible) return false;
    // One that waits on tournaments which are no longer scheduled can never be reached.
    return !anyFinishesRule(tournament, [this](const auto& ids) {
        // With a rule for A or B, one of them in the full schedule is enough to keep the
        // tournament. If both are gone, it is left out.
        return std::ranges::none_of(ids, [this](const std::string& id) { return bool(findUnfiltered(id)); });
    });
}

void TournamentSchedule::admit(const Ref<TournamentInfo>& tournament) {
    // Links the category back to its config, also for tournaments that the filter then rejects.
    if (const auto& config = tournament->config; config && config->categoryConfig)
        config->categoryConfig->tournamentConfig = config;
    if (tournamentPassesScheduleFilter(*tournament)) scheduledTournaments.push_back(tournament);
}

} // namespace tidelark
