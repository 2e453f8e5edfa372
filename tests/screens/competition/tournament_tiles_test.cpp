// A tournament tile keeps to the round it shows and says how long ago it ended, and a fish's equip action stops where
// the location cannot be reached.
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/text/label.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/competition/tournaments/tournament_fish_item_controller.h"
#include "screens/competition/tournaments/tournament_fish_row.h"
#include "screens/competition/tournaments/tournament_list_item_controller.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/fish.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "services/progression/tournaments/tournament_user_data.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/localization/game_loc_manager.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

class TournamentTiles : public BootedGame {
protected:
    void SetUp() override { boot(); }
};

// Presses equip for a fish whose location the player has no record of, then checks that the alert
// is the sole result: no command, no callback, no change of lure and no input lock left over.
TEST_F(TournamentTiles, EquipAtALockedLocationExplainsItAndSelectsNothing) {
    const auto fishService = getService<FishServiceApi>();
    const auto fish = fishService->getFish("fish_2_2");
    // This is the precondition of the whole test. If the booted user already had the location, the
    // press would take the ordinary equip path and the checks below would say nothing about a
    // locked one.
    ASSERT_FALSE(fishService->getUserLocation(loggedInUser(), fish->locationId)) << "A beginner has not reached it";
    // The lure in use is noted before the press, because the last comparison needs it and nothing
    // here depends on which lure that is.
    const auto before = FishingGameManager::instance()->GetCurrentLure();

    int equipped = 0;
    auto tile = makeRef<TournamentListViewModel>();
    // The callback belongs to the tile's model and reaches the fish row through
    // tournamentViewModel, so the count shows whether the row told its tile of a selection.
    tile->onFishEquipped = {noOwner, [&](Ref<TournamentListViewModel>) { ++equipped; }};
    auto model = makeRef<TournamentFishViewModel>();
    model->fish = fish;
    // As if the lure had been granted, so that nothing but the location stands in the way.
    model->userLure = makeRef<UserLure>(UserLure{.fishId = fish->id, .level = 1});
    model->tournamentViewModel = tile;
    const auto controller = instantiateYaml("use: tournament_fish")->getComponent<TournamentFishItemController>();
    controller->setData(model);

    // A selection that reached the server would use this up.
    host->faults().failCommands["SetLureCommand"] = "UNKNOWN";
    controller->onEquipPress();
    ASSERT_TRUE(runUntil([] { return bool(findComponent<UISceneGenericModalController>()); }));
    // The alert alone does not prove that the press is over. The extra two seconds give a late
    // command or callback time to show up before the checks for their absence.
    runSeconds(2);

    // The planned failure must still be waiting, which means that no SetLureCommand reached the
    // host.
    EXPECT_TRUE(host->faults().failCommands.contains("SetLureCommand"));
    EXPECT_EQ(equipped, 0);
    EXPECT_EQ(FishingGameManager::instance()->GetCurrentLure(), before);
    EXPECT_FALSE(InputLockManager::instance()->isLocked());
    bool named = false;
    // The text is looked for in all active labels under the modal, so the test does not depend on
    // which of them carries the location's name.
    for (const auto& label : findComponent<UISceneGenericModalController>()->node()->getComponentsInChildren<Label>())
        named |= label->text().find("Amber River") != std::string::npos;
    EXPECT_TRUE(named) << "The alert names the location";
}

// Hands one tile two rounds in a row, of which only the first has an entry, and checks that the
// answer to the first does not write a place onto the second.
TEST_F(TournamentTiles, ATileDropsAPlaceThatAnswersAfterItWasHandedAnotherRound) {
    std::vector<Ref<TournamentInfo>> rounds;
    for (const auto* id : {"location_1.hourly.1", "location_1.daily.1"}) {
        auto config = makeRef<TournamentConfig>();
        config->id = id;
        config->imageUrl = "http://127.0.0.1:8471/content/tournament_lake_hourly.png";
        // The stage began ten minutes ago and ends in an hour, so both rounds are running while
        // the test waits.
        config->stages.push_back(
            {TimeUtil::now() - Duration::fromMinutes(10), TimeUtil::now() + Duration::fromHours(1)});
        config->categoryConfig = makeRef<TournamentConfig::CategoryConfig>();
        config->categoryConfig->maxParticipants = 20;
        auto& round = rounds.emplace_back(makeRef<TournamentInfo>());
        round->id = id;
        round->config = config;
    }
    auto& data = loggedInUser()->tournamentUserData;
    // A user may have no tournament data yet. It is held by reference, so the new object becomes
    // the user's own and not a local copy.
    if (!data) data = makeRef<TournamentUserData>();
    auto entry = makeRef<TournamentUserData::TournamentEntry>();
    // The entry names an instance, the round's id with ".1" added, while the map below is keyed by
    // the plain round id. The second round gets no entry, which is what makes it a round not
    // entered.
    entry->tournamentInstanceId = rounds[0]->id + ".1";
    data->activeEntries[rounds[0]->id] = entry;
    // Each call makes a fresh model, so the tile sees two different models and not one that was
    // changed in place.
    const auto modelOf = [](const Ref<TournamentInfo>& round) {
        auto model = makeRef<TournamentListViewModel>();
        model->tournament = round;
        model->tournamentConfig = round->config;
        return model;
    };

    const auto tile = instantiateYaml("use: tournament_tile");
    const auto controller = tile->getComponent<TournamentListItemController>();
    // The entered round asks for its place; the list reuses the tile for a round not entered before the answer.
    controller->setData(modelOf(rounds[0]));
    // No frames are run between the two calls, so the tile already holds the second round when the
    // test begins to wait for the answer.
    controller->setData(modelOf(rounds[1]));
    // "Number" is looked up below the named state, because both "Entered" and "Processing" have a
    // node of that name.
    const auto place = [&](std::string_view state) {
        return tile->findDescendant("State")->findDescendant(state)->findDescendant("Number")->getComponent<Label>();
    };
    // The dashes go in after the second setData, which may set these labels itself. From here on,
    // another text in either label means that something wrote to the tile later.
    place("Entered")->setText("-");
    place("Processing")->setText("-");
    // Three seconds leave the first round's request time to be answered. Checking at once would
    // pass without testing the late answer.
    runSeconds(3);
    EXPECT_EQ(place("Entered")->text(), "-");
    EXPECT_EQ(place("Processing")->text(), "-");
}

// Builds an ended round once and shows it on a new tile in each language, counting the words for
// "ago" across all the labels of the "Ended" part. Neither a missing word nor a doubled one
// passes.
TEST_F(TournamentTiles, AnEndedRoundSaysAgoOnceInEveryLanguage) {
    auto config = makeRef<TournamentConfig>();
    config->id = "location_1.daily.1";
    config->imageUrl = "http://127.0.0.1:8471/content/tournament_lake_hourly.png";
    // The round ran from five days ago to three days ago, so its only stage is over and the tile
    // has a time since the end to tell.
    config->stages.push_back({TimeUtil::now() - Duration::fromDays(5), TimeUtil::now() - Duration::fromDays(3)});
    config->categoryConfig = makeRef<TournamentConfig::CategoryConfig>();
    config->categoryConfig->maxParticipants = 20;
    auto round = makeRef<TournamentInfo>();
    round->id = config->id;
    round->config = config;
    auto model = makeRef<TournamentListViewModel>();
    model->tournament = round;
    model->tournamentConfig = config;

    // The caption stands before the time since, which says "ago" in the language's own words; Italian puts "da" before
    // the time or "fa" after it.
    const std::pair<std::string_view, std::vector<std::string_view>> languages[] = {
        {"fr", {"il y a"}}, {"de", {"vor"}}, {"it", {"da", "fa"}}, {"es", {"hace"}}, {"br", {"há"}}};
    for (const auto& [language, agoWords] : languages) {
        // The language is in place before the tile is built and given its model, so its texts are
        // made in that language.
        await(GameLocManager::instance()->setLanguage(std::string(language)));
        const auto tile = instantiateYaml("use: tournament_tile");
        tile->getComponent<TournamentListItemController>()->setData(model);
        runFrames();
        // The labels are joined with a space before each, so the caption and the time are searched
        // as one sentence, whichever of them holds the word.
        std::string said;
        for (const auto& label :
             tile->findDescendant("Time")->findDescendant("Ended")->getComponentsInChildren<Label>())
            said += " " + label->text();
        // The search is for the word with a space on both sides, which keeps "da" from matching
        // inside a longer word. The closing space lets the last word match too, as in "3 giorni
        // fa".
        said += " ";
        int agos = 0;
        // The counts of all the words are added up, so Italian passes with "da" or with "fa" but
        // gets 2 with both. The search moves on by one character, not by the match's length, so
        // that two neighbouring words can share the space between them: " fa fa " counts as 2.
        for (const auto word : agoWords)
            for (auto at = said.find(fmt::format(" {} ", word)); at != std::string::npos;
                 at = said.find(fmt::format(" {} ", word), at + 1))
                ++agos;
        EXPECT_EQ(agos, 1) << language << ":" << said;
        // The tile goes before the next language is set, so each language is judged on a tile of
        // its own.
        tile->destroy();
    }
}

} // namespace
} // namespace tidelark
