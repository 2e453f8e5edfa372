/*
 * Settles the fish, location and rarity of a goal in two stages. The constructor takes what the
 * goal itself gives, and chooseDuel or chooseLure then fills the gaps from the player's inventory
 * and the fish service. The choosing methods write _fishId and _location as they go, so the order
 * of their steps decides which source wins, and a second call starts from what the first one left.
 */
#include "services/progression/goals/goal_target.h"

#include "core/startup/service_locator.h"
#include "engine/math/random.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"

namespace tidelark {

GoalTarget::GoalTarget(const Ref<UserAdventure::Item>& goal, FishingActionTypes actionType)
    : _actionType(actionType),
      _user(loggedInUser()),
      _fishService(getService<FishServiceApi>()),
      _config(goal ? goal->config : nullptr) {
    // Each link may be null; _configured then keeps its default values, and the tests below treat
    // those as not given.
    if (_config && _config->gameActionConfigItem && _config->gameActionConfigItem->actionParams)
        _configured = *_config->gameActionConfigItem->actionParams;
    if (goal && goal->parameters) _chosen = *goal->parameters;

    _location = _configured.locationId.empty() ? _chosen.locationId : _configured.locationId;

    // Generic in the definition counts as no rarity here, so the chosen one is used, even if that
    // is empty. Only this action type forces generic.
    if (actionType == FishingActionTypes::FishCaught_RarityGenericLure) _rarity = RarityType::generic;
    else if (_configured.rarity && _configured.rarity != RarityType::generic) _rarity = _configured.rarity;
    else _rarity = _chosen.rarity;

    // strParam counts only if the fish service knows a fish by that id. If neither source names
    // one, _fishId stays empty, which tells the choosing methods to look further.
    if (_fishService->getFish(_configured.strParam)) _fishId = _configured.strParam;
    else if (_fishService->getFish(_chosen.strParam)) _fishId = _chosen.strParam;
}

JoinH2HMatchRequest::H2HMatchOptions GoalTarget::chooseDuel() {
    const bool asksForLureLevel = _actionType == FishingActionTypes::H2HWins_TargetFishCaughtLureLevel ||
                                  _actionType == FishingActionTypes::H2HMatchesPlayed_TargetFishCaughtLureLevel;
    // An empty level compares as less than 1, so it is never dereferenced. A lure found here
    // replaces the fish that the goal named.
    if (asksForLureLevel && _configured.level >= 1) chooseLureOfLevel(*_configured.level);

    JoinH2HMatchRequest::H2HMatchOptions options;
    if (!_fishId.empty()) {
        options.forceFish = _fishId;
        if (_location.empty()) _location = _fishService->getFish(_fishId)->locationId;
    }
    // The options take the location's level, not its id. An id without a configuration leaves
    // forceLocation untouched.
    if (const auto location = _fishService->getFishingLocationConfig(_location))
        options.forceLocation = location->locationLevel;
    if (_rarity) options.forceRarity = *_rarity;
    return options;
}

Ref<Fish> GoalTarget::chooseLure() {
    // Must come first, because it overwrites _location, which both fallbacks below read.
    if (_actionType == FishingActionTypes::FishCaught_MultiLocation) chooseUnfinishedLocation();
    if (_fishId.empty() && _rarity) chooseFishOfRarity();
    if (_fishId.empty()) {
        // The location's generic lure is preferred; without a location, or without such a lure,
        // the player's selected lure decides.
        const auto generic = _location.empty() ? nullptr : _fishService->getGenericLureForLocation(_user, _location);
        _fishId = (generic ? generic : _fishService->getSelectedUserLure(_user))->fishId;
    }
    const auto fish = _fishService->getFish(_fishId);
    if (_location.empty()) _location = fish->locationId;
    return fish;
}

void GoalTarget::chooseLureOfLevel(int level) {
    std::vector<std::string> fishIds;
    // The level is a minimum: for 5, lures of level 5 and 7 qualify and one of level 4 does not.
    // If none qualifies, _fishId keeps its value.
    for (const auto& [locationId, location] : _user->inventory->locations)
        for (const auto& [fishId, lure] : location->lures)
            if (lure->level >= level) fishIds.push_back(lure->fishId);
    if (!fishIds.empty()) _fishId = Random::shared().pick(fishIds);
}

void GoalTarget::chooseUnfinishedLocation() {
    const std::int64_t catchesNeeded = _config ? _config->timesPerInstance().value_or(0) : 0;
    std::vector<std::string> unfinished;
    for (const auto& [locationId, location] : _user->inventory->locations) {
        const int* catches = findValue(_chosen.stringIntMap, locationId);
        // With 3 catches needed, a location with 2 or with no entry is unfinished, and one with 3
        // is done.
        if (!catches || *catches < catchesNeeded) unfinished.push_back(locationId);
    }
    // An empty location lets chooseLure take the fish's own, or chooseFishOfRarity start from the
    // selected one.
    _location = unfinished.empty() ? "" : Random::shared().pick(unfinished);
}

void GoalTarget::chooseFishOfRarity() {
    if (_location.empty()) _location = _user->inventory->selectedUserLocation->locationId;
    const auto owned = valueOr(_user->inventory->locations, _location);
    if (!owned) return;

    // A fish whose lure the player holds comes first.
    std::vector<Ref<Fish>> candidates;
    for (const auto& [fishId, lure] : owned->lures) candidates.push_back(_fishService->getFish(lure->fishId));
    for (const auto& fish : _fishService->getFishForLocation(owned->locationConfig)) candidates.push_back(fish);
    // Candidates may be null, hence the test before the rarity. Without a match _fishId stays
    // empty and chooseLure goes on to the generic lure.
    if (const auto fish =
            firstOrDefault(candidates, [this](const auto& fish) { return fish && fish->rarity == _rarity; }))
        _fishId = fish->id;
}

} // namespace tidelark
