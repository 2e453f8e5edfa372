/*
 * Turns a goal's type into an action that opens the matching screen. The type is first resolved to
 * a go button, by the game data for text and by the fixed table for an enum value. The button is
 * packed with its setup data into a Route, and nothing is shown until the action runs and follows
 * that route. Setup data is built in a separate step, which also gives the lure screen its way
 * back to the adventure.
 */
#include "services/progression/goals/fishing_actions.h"

#include "core/startup/service_locator.h"
#include "engine/async/waits.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/goals/goal_navigator.h"
#include "services/progression/goals/goal_target.h"

namespace tidelark {

namespace {

Handle<GoalNavigator> navigator() {
    return getService<GoalNavigator>();
}

// Gives None in three cases: the game data is not cached yet, it has no entry for the goal type,
// or the entry's text names no known button.
GoButtonType goButtonInGameData(const std::string& goalType) {
    const auto gameData = cachedGameData();
    const auto info = gameData ? valueOr(gameData->gameActionInfoMap, goalType) : nullptr;
    return info ? FishingActions::GetAdventureGoButtonTypeFromString(info->goButton) : GoButtonType::None;
}

/// What sets apart the two ways to the same screen.
struct Route {
    GoButtonType screen = GoButtonType::None;
    Ref<ISetupData> setupData;
    // Tells the menu preload that the adventure's page is about to leave.
    bool fromAdventure = false;
    bool teachesDuel = false;
};

/// Tells the player when the feature is still locked.
bool admits(LureSchoolUnlock feature) {
    if (getService<LureSchoolServiceApi>()->isUnlocked(feature)) return true;
    navigator()->showFeatureLockedUI(feature);
    return false;
}

// The menu is preloaded between the two dismissals, while the adventure's page is still up, so
// that it can be there when the page goes. This is why the preload must be told that the page is
// leaving.
Task<> returnToMainMenu(bool fromAdventure) {
    co_await navigator()->dismissEventsListUI();
    navigator()->preloadMainMenuIfNecessary(fromAdventure);
    co_await navigator()->dismissEventsUI();
}

void follow(const Route& route) {
    switch (route.screen) {
    case GoButtonType::None: break;
    case GoButtonType::MainMenu: returnToMainMenu(route.fromAdventure).done(); break;
    case GoButtonType::Social:
        navigator()->dismissAllEventsUI();
        navigator()->showScreen("ui_modalMenu_messages", route.setupData).done();
        break;
    case GoButtonType::Tournament:
        // The events screens are not dismissed on this route, locked or not.
        if (admits(LureSchoolUnlock::Tournaments))
            navigator()->showScreen("ui_modalMenu_tournamentsHUB", route.setupData).done();
        break;
    case GoButtonType::Lure:
        navigator()->dismissAllEventsUI();
        navigator()->goToLureScreen(route.setupData);
        break;
    case GoButtonType::Rod:
        // Checked before anything is dismissed, so a player without the feature keeps the current
        // screens and only gets the notice. The duel route keeps the same order.
        if (!admits(LureSchoolUnlock::Rods)) break;
        navigator()->dismissAllEventsUI();
        navigator()->goToRodScreen(route.setupData);
        break;
    case GoButtonType::H2H:
        if (!admits(LureSchoolUnlock::HeadToHead)) break;
        navigator()->dismissAllEventsUI();
        // The guide replaces the duel for this one press and takes no setup data, so the goal's
        // choice of fish or location is not used.
        if (route.teachesDuel && !navigator()->h2hGuideComplete())
            navigator()->showScreen("ui_modalMenu_FTUE_1v1", nullptr).done();
        else navigator()->gotoDuel(route.setupData);
        break;
    }
}

Action<> actionFor(const Route& route) {
    if (route.screen == GoButtonType::None) return {};
    // The route is captured by value because the action runs after the caller's Route is gone.
    return {noOwner, [route] { follow(route); }};
}

Task<> returnToAdventure(Ref<UserAdventure> adventure) {
    co_await nextFrame();
    const auto adventures = loggedInUser()->adventures;
    // The adventure may have ended or left the record while the player was choosing a lure, so it
    // is looked up again by its id.
    const auto current = adventure && adventures ? valueOr(adventures->activeAdventures, adventure->id) : nullptr;
    // An adventure without an end has zero time remaining, counts as expired and therefore leads
    // to the list.
    if (current && !current->isExpired())
        navigator()->showScreen("ui_events", navigator()->makeAdventureSetupData(adventure)).done();
    else if (!navigator()->isEventsListLoaded()) co_await navigator()->showScreen("ui_modalMenu_eventList", nullptr);
}

} // namespace

FishingActionTypes FishingActions::GetActionTypeFromString(std::string_view actionAsString) {
    return parseEnum<FishingActionTypes>(actionAsString).value_or(FishingActionTypes::INVALID);
}

GoButtonType FishingActions::GetAdventureGoButtonTypeFromString(std::string_view goButtonString) {
    // The comparison is exact and case-sensitive: "rod" gives Rod, but "Rod" gives None.
    if (goButtonString == "main_menu") return GoButtonType::MainMenu;
    if (goButtonString == "social") return GoButtonType::Social;
    if (goButtonString == "tournament") return GoButtonType::Tournament;
    if (goButtonString == "lure") return GoButtonType::Lure;
    if (goButtonString == "rod") return GoButtonType::Rod;
    if (goButtonString == "h2h") return GoButtonType::H2H;
    return GoButtonType::None;
}

Action<> FishingActions::GetFishingAction(const std::string& fishingActionType, const Ref<ISetupData>& setupData) {
    return actionFor({.screen = goButtonInGameData(fishingActionType), .setupData = setupData, .fromAdventure = true});
}

Action<> FishingActions::GetFishingAction(FishingActionTypes fishingActionType, const Ref<ISetupData>& setupData) {
    return actionFor({.screen = fixedGoButton(fishingActionType),
                      .setupData = setupData,
                      .teachesDuel = fishingActionType == FishingActionTypes::H2HMatchesPlayed});
}

void FishingActions::ExecuteFishingAction(const std::string& fishingActionType, const Ref<ISetupData>& setupData) {
    GetFishingAction(fishingActionType, setupData)();
}

void FishingActions::ExecuteFishingAction(FishingActionTypes fishingActionType, const Ref<ISetupData>& setupData) {
    GetFishingAction(fishingActionType, setupData)();
}

Ref<ISetupData> FishingActions::GetSetupDataForGoAction(const Ref<UserAdventure::Item>& goal, const std::string& type,
                                                        const Ref<UserAdventure>& userAdventure) {
    // The screen is chosen by the text and the target by the parsed type. A type known to the game
    // data but not to the enum thus still gets its screen, with INVALID passed to the target.
    GoalTarget target(goal, GetActionTypeFromString(type));
    switch (goButtonInGameData(type)) {
    case GoButtonType::H2H: return navigator()->makeDuelSetupData(target.chooseDuel());
    case GoButtonType::Rod: return navigator()->makeRodsSetupData(target.location());
    case GoButtonType::Lure: {
        // Chosen in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated; inside the call, location() could run first.
        const auto fish = target.chooseLure();
        return navigator()->makeChangeLureSetupData(
            fish, target.location(), {noOwner, [userAdventure] { return returnToAdventure(userAdventure); }});
    }
    // The main menu, social and tournament screens get no setup data, nor does a goal without a
    // button.
    default: return {};
    }
}

} // namespace tidelark
