// The manager's share in a cast: its boosts, its context and its results.
#include "core/startup/service_locator.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "platform/log.h"
#include "services/player/fishing/cast_result.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/match/match_service_api.h"
#include "services/player/user.h"

namespace tidelark {
namespace {

// Percentage points, as is the lure's upgrade: getChancePercentForLure adds them up and caps the
// sum at 100.
constexpr float baseLureChancePct = 30;
constexpr float chanceBoostPct = 100;

/// A player who lacks the fish's own lure casts the location's generic one.
std::string lureIdFor(const Ref<User>& user, const std::string& fishId) {
    const auto fishService = getService<FishServiceApi>();
    if (fishService->getUserLure(user, fishId)) return fishId;
    // The fish gives its location, and the location gives the fish whose lure is generic there. A
    // lure is named by a fish's id in both branches.
    return fishService->getGenericLureForLocation(user, fishService->getFish(fishId)->locationId)->fishId;
}

} // namespace

const OrderedSet<BoostType>& FishingGameManager::Boosts() const {
    return user->fishUserData->lastCastBoosts;
}

void FishingGameManager::AddBoost(BoostType type) {
    // The insert reports whether the type was new, so adding a boost twice raises no second
    // OnBoostUpdated.
    if (user->fishUserData->lastCastBoosts.insert(type).second) OnBoostUpdated();
}

void FishingGameManager::RemoveBoost(BoostType type) {
    if (user->fishUserData->lastCastBoosts.erase(type) > 0) OnBoostUpdated();
}

void FishingGameManager::ToggleBoost(BoostType type) {
    Boosts().contains(type) ? RemoveBoost(type) : AddBoost(type);
}

// Rebuilds the set from the inventory, leaving out boosts with a count of zero. It is a snapshot,
// so a later change to the inventory shows only after another call.
void FishingGameManager::RefreshPreCastAvailableBoosts() {
    PreCastAvailableBoosts.clear();
    for (const auto& [type, count] : user->inventory->boosts)
        if (count > 0) PreCastAvailableBoosts.insert(type);
}

// A null lure adds nothing to the base. An upgrade worth 15 gives 30 + 15 = 45; with the chance
// boost that is 145, returned as 100.
float FishingGameManager::getChancePercentForLure(const Ref<UserLure>& userLure) const {
    float percent = baseLureChancePct;
    if (userLure) percent += userLure->lureUpgradeConfig->pctChanceIncrease;
    if (Boosts().contains(BoostType::chance)) percent += chanceBoostPct;
    return std::min(percent, 100.0f);
}

// Empty outside a duel, and also when a duel lacks its match, token, match id or target fish. Only
// the log tells these cases apart.
Ref<H2HCastContext> FishingGameManager::getCastContext() const {
    if (!isInDuelMode()) return {};

    const auto match = user->h2hUserData ? user->h2hUserData->activeMatch : nullptr;
    if (!match || match->matchToken.empty()) {
        logError("We think we are duel mode but dont have an active match or match token");
        return {};
    }
    const std::string matchId = getService<MatchServiceApi>()->getMatchIdByToken(match->matchToken);
    if (matchId.empty()) {
        logError("We think we are duel mode but dont have an active match id. match token {}", match->matchToken);
        return {};
    }
    if (!userTargetFish) {
        logError("We think we are duel mode but dont have userTargetFish. matchId {}", matchId);
        return {};
    }

    const auto context = makeRef<H2HCastContext>();
    context->matchId = matchId;
    context->lureId = lureIdFor(user, userTargetFish->id);
    return context;
}

void FishingGameManager::ResetCastResults() {
    user->fishUserData->castResults.reset();
    _currentCastResult = {};
    _currentCastResults.clear();
    fishSize = {};
}

void FishingGameManager::LockInCastResults() {
    // Copies the list, so a later reset of the user's results leaves it intact; the results
    // themselves are shared. Without any results it becomes empty.
    _currentCastResults = user->fishUserData->castResults.value_or(std::vector<Ref<CastResult>>());
}

void FishingGameManager::SetCastResult(Ref<CastResult> castResult) {
    // Checked before anything is stored, so a null leaves the previous result in place.
    if (!castResult) throw InvalidArgument("CastResult can't be null!");
    _currentCastResult = castResult;

    const auto fish = getService<FishServiceApi>()->getFish(castResult->fishId);
    // Kept before fishSize is overwritten, because OnMultiCatchSwitch needs both sizes.
    // OnCastResult's listeners already find the new one.
    const auto previousSize = fishSize;
    fishSize = FishDataManager::instance()->GetFishFromAssetName(*fish)->fishSize;

    OnCastResult(castResult);
    if (is<ICaughtState>(GameStateManager::currentGameState())) OnMultiCatchSwitch(previousSize, fishSize);
}

} // namespace tidelark
