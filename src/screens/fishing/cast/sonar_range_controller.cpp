/*
 * Fills the sonar window from the current cast results. SetData writes the remaining count and
 * hands one or two results to fill, which writes the fish and its point range and then rates the
 * fish against one tournament. The rating needs a range, a tournament that counts the fish, and
 * the player's record there.
 */
#include "screens/fishing/cast/sonar_range_controller.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/stable_sort.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"

namespace tidelark {

DESCRIBE(SonarRangeController::FishData) {
    FIELDS(onRecommended, onRegular, onPointsBetter, onPointsWorse, fishName, sonarRange, fishSprite);
}

DESCRIBE(SonarRangeController, Component) {
    FIELDS(OnShowButtons, OnHideButtons, sonarCount, fish2Container, fishData1, fishData2);
    NEEDS(fishDataManager, fishService, fishingGameManager, tournamentService);
}

namespace {

bool isFishDataRelevant(const TournamentInfo& tournament, const std::string& fishId) {
    // One stage that lists the fish is enough; stages without objectives are passed over.
    return std::ranges::any_of(tournament.config->categoryConfig->stages, [&](const auto& stage) {
        return stage->objectivesConfig && contains(stage->objectivesConfig->fishIds, fishId);
    });
}

bool isFishScoreBetter(TournamentServiceApi& tournaments, const TournamentInfo& tournament, const std::string& fishId,
                       int possiblePoints) {
    const auto entry = tournaments.getUserTournamentEntry(tournament.id);
    const auto stage = entry ? entry->getStageData(0) : nullptr;
    // Without an entry, results or a record for this fish there is nothing to beat, so it counts
    // as better. Against a record of 40, 41 points are better and 40 are not.
    if (!stage || !stage->objectiveResults) return true;
    const auto record = valueOr(stage->objectiveResults->fishStats, fishId);
    return !record || record->points < possiblePoints;
}

} // namespace

Ref<TournamentInfo> SonarRangeController::decidingTournament(TournamentInfos tournaments, const std::string& fishId) {
    // The list was taken by value, so erasing and sorting leave the caller's tournaments alone.
    std::erase_if(tournaments, [&](const auto& tournament) { return !isFishDataRelevant(*tournament, fishId); });
    // Ascending and stable: for categories 1, 3 and 3 the last element is the second 3, so a tie
    // goes to the tournament that came later in the list.
    stableSort(tournaments, {}, [](const auto& tournament) { return tournament->config->categoryConfig->category; });
    return tournaments.empty() ? nullptr : tournaments.back();
}

void SonarRangeController::SetData(int sonarRemaining) const {
    sonarCount->setText(std::to_string(sonarRemaining));
    const auto& results = fishingGameManager->GetCastResults();
    // Needs at least one result. UICastController calls this only after it has found one with a
    // range.
    fill(fishData1, *results.at(0));

    // A second fish is shown only if its own result used the sonar boost. Otherwise its row is
    // hidden and not filled.
    const bool seesSecond = results.size() > 1 && results[1] && results[1]->boosts.contains(BoostType::sonar);
    fish2Container->setActive(seesSecond);
    if (seesSecond) fill(fishData2, *results[1]);
    (sonarRemaining < 1 ? OnHideButtons : OnShowButtons)();
}

void SonarRangeController::fill(const FishData& row, const CastResult& castResult) const {
    const auto fish = fishService->getFish(castResult.fishId);
    row.fishName->setText(fish->localizedName());
    row.fishSprite->setSprite(fishDataManager->GetFishSpriteFromFish(*fish));

    const auto& range = castResult.sonarPointRange;
    // The blank text clears the range of an earlier cast, and the early return skips the
    // tournament rating.
    if (!range) {
        row.sonarRange->setText("");
        return OnHideButtons();
    }
    // A range of 12 to 12 reads "12", and one of 10 to 14 reads "10 - 14".
    row.sonarRange->setText(range->min == range->max ? std::to_string(range->min)
                                                     : fmt::format("{} - {}", range->min, range->max));

    const auto playable = tournamentService->getPlayableUserTournaments(loggedInUser());
    const auto tournament = decidingTournament(playable, fish->id);
    // The top of the range is what gets compared: with a record of 50, a range of 40 to 60 counts
    // as better.
    if (!tournament) row.onRegular();
    else
        (isFishScoreBetter(*tournamentService, *tournament, fish->id, range->max) ? row.onPointsBetter
                                                                                  : row.onPointsWorse)();
}

} // namespace tidelark
