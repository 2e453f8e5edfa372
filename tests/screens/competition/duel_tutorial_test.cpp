/*
 * Runs the duel tutorial's overlay against the game's bite and checks when its two scenes appear.
 * SetUp creates the game before the overlay and awaits SetupAsync, after which OnFishHooked starts
 * the script.
 */
#include "gameplay/fishing_game_manager.h"
#include "screens/competition/duel/h2h_ftue_controller.h"
#include "tests/services/local_game.h"
#include "tests/support/inline_template.h"

namespace tidelark {
namespace {

class DuelTutorialOverlay : public LocalGame {
protected:
    void SetUp() override {
        LocalGame::SetUp();
        logIn();
        game = Node::create("Game")->addComponent<FishingGameManager>();
        runFrames(2);
        // Wires the two tutorial events straight to showing a child, so an active child means its
        // event has fired.
        overlay = instantiateYaml(R"(
            H2HFtueController: {onCatchingFtue: Catching.show, onCaughtFtue: Caught.show}
            children: [{name: Catching, active: false}, {name: Caught, active: false}]
        )");
        await(overlay->getComponent<H2HFtueController>()->SetupAsync());
    }

    bool shows(const char* name) const { return overlay->findChild(name)->activeSelf(); }

    Handle<FishingGameManager> game;
    Handle<Node> overlay;
};

TEST_F(DuelTutorialOverlay, TheRivalCatchesFourSecondsAfterTheBite) {
    game->OnFishHooked();
    runSeconds(2.5);
    EXPECT_TRUE(shows("Catching"));
    EXPECT_FALSE(shows("Caught"));
    // This makes 4.5 seconds since the bite, past the catch at four.
    runSeconds(2);
    EXPECT_TRUE(shows("Caught"));
}

TEST_F(DuelTutorialOverlay, DismissedBeforeTheRivalsCatchNoScriptGoesOn) {
    // A second bite starts a script beside the first; dismissing must stop both.
    game->OnFishHooked();
    runSeconds(1);
    game->OnFishHooked();
    runSeconds(1.5);
    await(overlay->getComponent<H2HFtueController>()->DismissAsync());
    // Hidden by hand, so that a script still running would be noticed if it showed the node again.
    overlay->findChild("Catching")->hide();
    // The catches would fall 4 and 5 seconds after the first bite; this runs to 7.5, past both.
    runSeconds(5);
    EXPECT_FALSE(shows("Catching"));
    EXPECT_FALSE(shows("Caught"));
}

} // namespace
} // namespace tidelark
