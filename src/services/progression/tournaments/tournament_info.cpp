/*
 * Answers whether a tournament is active, completed or visible for the player, by combining its
 * config with the player's entry, which is looked up in the tournament service on each call.
 */
#include "services/progression/tournaments/tournament_info.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "services/progression/tournaments/tournament_service_api.h"

namespace tidelark {

DESCRIBE(TournamentInfo) {
    FIELDS(id, config, userEligible, cohort);
    // Runs once the fields are read, because it copies the tournament's id into the config.
    AFTER_READ(nameConfig);
}

bool TournamentInfo::isActive(int stageIndex) const {
    // config is tested before hasEnded, which dereferences it.
    return userEntry() && config && config->isAccessible() && !hasEnded(stageIndex);
}

bool TournamentInfo::isCompleted(int stageIndex) const {
    const auto entry = userEntry();
    if (!entry || !config || !config->isAccessible()) return false;
    return entry->isStageRoundCompleted(stageIndex == -1 ? config->getActiveStageIndex() : stageIndex);
}

bool TournamentInfo::canUserViewTournament() const {
    if (!config || !config->isAccessible()) return false;
    // A finished first stage keeps the tournament visible after its end.
    return isCompleted(0) || (!config->hasEnded() && !hasEnded(0));
}

void TournamentInfo::nameConfig() {
    if (config) config->id = id;
}

Ref<TournamentUserData::TournamentEntry> TournamentInfo::userEntry() const {
    return getService<TournamentServiceApi>()->getUserTournamentEntry(id);
}

bool TournamentInfo::hasEnded(int stageIndex) const {
    // Without several stages the index is ignored.
    return config->isMultiStage() ? config->hasStageEnded(stageIndex) : config->hasEnded();
}

} // namespace tidelark
