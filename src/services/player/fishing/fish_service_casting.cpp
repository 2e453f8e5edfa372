/*
 * Runs the cast from throw to outcome and works out points and weights. cast sends the command and
 * expects the results to be in the player's state when it completes; reHook, keepFish and lostFish
 * then act on that open cast. The point and weight methods change nothing: they gather their
 * inputs from the game data into a CatchScore or a LureWeightBox and let that do the arithmetic.
 */
#include "analytics/analytics_utils.h"
#include "connection/connection_service_api.h"
#include "services/player/fishing/catch_formulas.h"
#include "services/player/fishing/fish_service.h"
#include "services/player/fishing/fishing_commands.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"

namespace tidelark {

Task<> FishService::cast(std::string locationId, OrderedSet<BoostType> boosts, Ref<CastContext> context) {
    // The arguments are copied into the command rather than moved, because the analytics below
    // still need the location and the context.
    co_await connectionService->runCommand<CastCommand>({locationId, boosts, context});
    if (!isCastOpen()) throw Exception("The cast was answered without cast results");
    // One analytics event goes out for each result of the cast.
    for (const auto& result : *userService->getUser()->fishUserData->castResults)
        AnalyticsUtils::sendAnalyticsCastResults(*result, context, locationId);
}

bool FishService::isCastOpen() const {
    const auto& state = userService->getUser()->fishUserData;
    return state && state->castResults;
}

// Not a coroutine: the missing cast is reported as a rejected promise, so the caller meets it in
// the same place as a failed command.
Task<> FishService::reHook() {
    if (!isCastOpen()) return Promise<>::rejected(Exception("do not have any cast results to re-hook"));
    return connectionService->runCommand<ReHookCommand>();
}

Task<> FishService::keepFish(bool useInstantCatch, float reelBonus) {
    if (!isCastOpen()) return Promise<>::rejected(Exception("do not have any cast results to keep"));
    return connectionService->runCommand<KeepFishCommand>({useInstantCatch, reelBonus});
}

Task<> FishService::lostFish(bool lineBroke) {
    if (!isCastOpen()) return Promise<>::rejected(Exception("do not have any cast results to lose"));
    return connectionService->runCommand<LostFishCommand>({lineBroke});
}

// The rod level comes from the cast result, not from the rod selected now, so changing rods after
// the cast does not alter the score.
CatchScore FishService::scoreOf(const CastResult& castResult) const {
    return {.points = castResult.points,
            .rodBonus = valueAt(globalGameData->rodLevelReelBonuses, castResult.rodLevel),
            .reelBonusPointsPct = globalGameData->reelBonusPointsPct()};
}

int FishService::getAdjustedPoints(const Ref<CastResult>& castResult, float reelBonus) const {
    return scoreOf(*castResult).adjustedPoints(reelBonus);
}

int FishService::getBonusPoints(const Ref<CastResult>& castResult, float reelBonus) const {
    return scoreOf(*castResult).bonusPoints(reelBonus);
}

// Joins the fish's own weight range with the increase that the lure's level gives. The fish and
// the level must both exist in the game data.
LureWeightBox FishService::weightBoxOf(const std::string& fishId, int lureLevel) const {
    return {requireFish(fishId).weightRange, getLureUpgradeConfig(fishId, lureLevel)->weightIncreasePct};
}

int FishService::getMaxLurePower(const std::string& fishId, int lureLevel) const {
    return weightBoxOf(fishId, lureLevel).maxLurePower();
}

float FishService::getAverageFishWeight(const std::string& fishId, int lureLevel) const {
    return weightBoxOf(fishId, lureLevel).averageFishWeight();
}

float FishService::getNextLevelFishWeightIncrease(const std::string& fishId, int lureLevel) const {
    // The top level has no next step, so the gain is 0. Without this check, the lookup for
    // lureLevel + 1 would find no step to read.
    if (!getLureUpgradeConfig(fishId, lureLevel)->nextLevelLureUpgradeConfig) return 0;
    // Rounds the difference, not the two averages. Averages of 2.504 and 2.747 differ by 0.243,
    // which gives 0.24; rounding them first would give 2.75 - 2.50 = 0.25.
    return roundToHundredths(getAverageFishWeight(fishId, lureLevel + 1) - getAverageFishWeight(fishId, lureLevel));
}

LureCastWeightBoxDetails FishService::debug_getLureCastDetails(const Ref<User>&, const std::string& fishId,
                                                               int lureLevel,
                                                               const OrderedSet<BoostType>& boosts) const {
    return weightBoxOf(fishId, lureLevel).details(boosts);
}

} // namespace tidelark
