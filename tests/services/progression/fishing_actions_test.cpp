/*
 * Checks where the go button of a goal leads. A recording navigator stands in for the real screens
 * and writes each call as a word, so a whole sequence of steps is compared as one string. Missions
 * pass an action type and follow a table in the code, while adventures pass the action's name and
 * follow gameActionInfoMap in the game data. GetSetupDataForGoAction then works out which fish,
 * lure or location the screen opens on. The log is emptied after each check, so one case cannot
 * leak into the next.
 */
#include "engine/strings/strings.h"
#include "services/player/lure_school/lure_school_service.h"
#include "services/progression/goals/fishing_actions.h"
#include "services/progression/goals/goal_navigator.h"
#include "tests/services/progression/progression_session.h"

namespace tidelark {

namespace {

/// Writes down each call as a word.
struct RecordingNavigator : Object, GoalNavigator {
    Task<> showScreen(std::string sceneName, Ref<ISetupData>) override { co_return note(sceneName); }
    void showFeatureLockedUI(LureSchoolUnlock feature) override { note("locked:" + enumName(feature)); }
    void goToLureScreen(const Ref<ISetupData>&) override { note("lures"); }
    void goToRodScreen(const Ref<ISetupData>&) override { note("rods"); }
    void gotoDuel(const Ref<ISetupData>&) override { note("duel"); }
    // Because the guide is unfinished, the H2HMatchesPlayed mission is sent to the
    // ui_modalMenu_FTUE_1v1 screen. H2HWins and the adventure goals go to the duel all the same.
    bool h2hGuideComplete() const override { return false; }
    bool isEventsListLoaded() const override { return false; }
    Task<> dismissEventsListUI() override { co_return note("-list"); }
    Task<> dismissEventsUI() override { co_return note("-page"); }
    void dismissAllEventsUI() override { note("-all"); }
    // The exclamation mark keeps the two forms apart in the log: the CoinsEarned mission expects
    // "menu", the PearlsSpent adventure "menu!".
    void preloadMainMenuIfNecessary(bool eventsUIIsLeaving) override { note(eventsUIIsLeaving ? "menu!" : "menu"); }

    Ref<ISetupData> makeDuelSetupData(const JoinH2HMatchRequest::H2HMatchOptions& options) const override {
        // Written as fish@location, with nothing before the sign when no fish is forced, as in
        // "@0".
        note(fmt::format("{}@{}", options.forceFish.value_or(""), options.forceLocation));
        return {};
    }
    Ref<ISetupData> makeRodsSetupData(std::string locationId) const override {
        note("@" + locationId);
        return {};
    }
    Ref<ISetupData> makeChangeLureSetupData(Ref<Fish> fish, std::string location,
                                            Callback<Task<>()> backAction) const override {
        note(fish->id + "@" + location);
        // Kept so that a test can play the step back from the lure screen later.
        back = backAction;
        return {};
    }
    Ref<ISetupData> makeAdventureSetupData(Ref<UserAdventure>) const override { return {}; }

    // The make functions are const and must log too, so this is const and the log is mutable.
    void note(const std::string& word) const { calls += (calls.empty() ? "" : " ") + word; }
    mutable std::string calls;
    mutable Callback<Task<>()> back;
};

class GoButtons : public PlayerSession {
protected:
    void addServices() override {
        // Registered under the interface, so the code under test reaches the recorder, while the
        // typed handle gives tests its log.
        navigator = add<GoalNavigator, RecordingNavigator>();
        add<LureSchoolServiceApi, LureSchoolService>(makeRef<FinishedTutorial>());
    }

    // Returns the log and clears it in one step.
    std::string takeCalls() { return std::exchange(navigator->calls, ""); }

    Handle<RecordingNavigator> navigator;
};

// Only the types listed here have a go button in an adventure. CoinsEarned is missing, so its
// adventure goal does nothing.
constexpr auto GO_BUTTONS = R"({"gameActionInfoMap": {
  "H2HWins": {"goButton": "h2h"}, "H2HMatchesPlayed": {"goButton": "h2h"}, "H2HWins_TargetFishCaughtLureLevel": {"goButton": "h2h"},
  "FishCaught_Rarity": {"goButton": "lure"}, "FishCaught_MultiLocation": {"goButton": "lure"},
  "FishCaught_RarityGenericLure": {"goButton": "lure"}, "GetRod_Level": {"goButton": "rod"}, "PearlsSpent": {"goButton": "main_menu"}}})";

TEST_F(GoButtons, MissionsUseTheFixedTableAndAdventuresTheGameData) {
    loadGameData(GO_BUTTONS);
    logIn();
    // Each row holds the action, the calls expected for a mission and those for an adventure.
    // Order matters: in "-list menu -page" the main menu is loaded before the page above it goes.
    // Names are case-sensitive, so "h2hwins" does nothing either way.
    const std::array<const char*, 3> cases[] = {
        {"CoinsEarned", "-list menu -page", ""},
        {"PearlsSpent", "", "-list menu! -page"},
        {"FriendRequest", "-all ui_modalMenu_messages", ""},
        {"EnterTournament", "ui_modalMenu_tournamentsHUB", ""},
        {"FishCaught_starsRarityLocation", "-all lures", ""},
        {"GetRod_Level", "-all rods", "-all rods"},
        {"H2HWins", "-all duel", "-all duel"},
        {"H2HMatchesPlayed", "-all ui_modalMenu_FTUE_1v1", "-all duel"},
        {"h2hwins", "", ""},
    };
    for (const auto& [type, forMission, forAdventure] : cases) {
        FishingActions::ExecuteFishingAction(FishingActions::GetActionTypeFromString(type), nullptr);
        EXPECT_EQ(takeCalls(), forMission) << type;
        FishingActions::ExecuteFishingAction(type, nullptr);
        EXPECT_EQ(takeCalls(), forAdventure) << type;
    }
}

TEST_F(GoButtons, ALockedFeatureSaysSoInstead) {
    loadGameData(R"({"lureSchoolGroups": {"Variety_AdventureFirst": [{"id": "a", "unlocks": ["Rods", "HeadToHead"]}]},
                     "gameActionInfoMap": {"H2HWins": {"goButton": "h2h"}}})");
    // The active item "a" is the one that unlocks Rods and HeadToHead, so both are still locked.
    // The go then only reports the lock and dismisses no screen.
    logIn(R"({"lureSchool": {"enabled": true, "group": "Variety_AdventureFirst", "activeItemId": "a"}})");
    FishingActions::ExecuteFishingAction(FishingActionTypes::GetRod_Level, nullptr);
    EXPECT_EQ(takeCalls(), "locked:Rods");
    // A duel goal's go, of a mission or of an adventure.
    FishingActions::ExecuteFishingAction(FishingActionTypes::H2HMatchesPlayed, nullptr);
    EXPECT_EQ(takeCalls(), "locked:HeadToHead");
    FishingActions::ExecuteFishingAction("H2HWins", nullptr);
    EXPECT_EQ(takeCalls(), "locked:HeadToHead");
}

TEST_F(GoButtons, AnAdventureGoalPointsItsScreenAtItsTarget) {
    loadGameData(GO_BUTTONS);
    logIn();
    // Each row holds the action, the definition's parameters, the player's own and the expected
    // target. An unknown fish or the rarity "generic" in the definition gives way to the player's
    // value. A named location beats the fish's own, so fish_2_1 is sought at 1 and not at 2.
    const std::array<const char*, 4> cases[] = {
        {"H2HWins", R"({"strParam": "fish_2_1"})", "{}", "fish_2_1@2"},
        {"H2HWins", R"({"strParam": "unknown", "locationId": "location_1"})", R"({"strParam": "fish_2_1"})",
         "fish_2_1@1"},
        {"H2HWins_TargetFishCaughtLureLevel", R"({"level": 2})", "{}", "fish_1_2@1"},
        {"H2HWins_TargetFishCaughtLureLevel", R"({"level": 0})", "{}", "@0"},
        {"GetRod_Level", "{}", R"({"locationId": "location_2"})", "@location_2"},
        {"FishCaught_Rarity", R"({"rarity": "generic"})", R"({"rarity": "epic"})", "fish_1_10@location_1"},
        {"FishCaught_RarityGenericLure", R"({"rarity": "epic"})", "{}", "fish_1_1@location_1"},
        {"FishCaught_MultiLocation", "{}", R"({"stringIntMap": {"location_1": 2}})", "fish_1_1@location_1"},
        {"FishCaught_MultiLocation", "{}", R"({"stringIntMap": {"location_1": 3}})", "fish_1_2@location_1"},
    };
    // Makes fish_1_2 the match for the goal that asks for a lure of level 2.
    fishService->getUserLure(user(), "fish_1_2")->level = 2;
    for (const auto& [type, configured, chosen, target] : cases) {
        const auto goal = fromJsonText<Ref<UserAdventure::Item>>(fmt::format(R"({{"params": {}}})", chosen));
        // With timesPerInstance 3, a count of 2 at location_1 still points to fish_1_1 there. A
        // count of 3 completes that location, and fish_1_2 is chosen instead.
        goal->config = fromJsonText<Ref<AdventureConfig::Item>>(
            fmt::format(R"({{"metadata": {{"timesPerInstance": 3}}, "gameActionConfigItem": {{"actionParams": {}}}}})",
                        configured));
        FishingActions::GetSetupDataForGoAction(goal, type, makeRef<UserAdventure>());
        EXPECT_EQ(takeCalls(), target) << type << configured << chosen;
    }

    // The last row opened the lure screen, so this is its back action. It returns the player to
    // the event list.
    navigator->back().done();
    settle();
    EXPECT_EQ(takeCalls(), "ui_modalMenu_eventList");
}

} // namespace

} // namespace tidelark
