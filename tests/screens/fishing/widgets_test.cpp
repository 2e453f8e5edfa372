/*
 * Drives two widgets of the fishing screen against a logged-in local game. One test locks and
 * unlocks a boost that is already in use, the other lets the cast screen hear the release notice
 * that it raises itself.
 */
#include "engine/ui/controls/button.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/widgets/boost_type_button_controller.h"
#include "screens/fishing/cast/ui_cast_controller.h"
#include "tests/services/local_game.h"
#include "tests/support/inline_template.h"

namespace tidelark {
namespace {

class FishingWidgets : public LocalGame {
protected:
    void SetUp() override {
        LocalGame::SetUp();
        logIn();
        game = Node::create("Game")->addComponent<FishingGameManager>();
        runFrames(2);
    }

    Handle<FishingGameManager> game;
};

TEST_F(FishingWidgets, ALockedBoostIsSwitchedOffAndWorksAgainOnceUnlocked) {
    loggedInUser()->inventory->boosts[BoostType::chance] = 2;
    const auto node = instantiateYaml(R"(
        Button:
        BoostTypeButtonController: {boost: chance, valueLabel: Count, percentageLabel: Strength}
        children: [{name: Count, Label: }, {name: Strength, Label: }]
    )");
    // The boost is put in use before the lock, so that its absence afterwards shows that locking
    // took it out.
    game->AddBoost(BoostType::chance);

    BoostTypeButtonController::setAllLocked(BoostType::chance, true);
    EXPECT_FALSE(game->Boosts().contains(BoostType::chance));
    EXPECT_FALSE(node->getComponent<Button>()->interactable());

    BoostTypeButtonController::setAllLocked(BoostType::chance, false);
    EXPECT_TRUE(node->getComponent<Button>()->interactable());
}

TEST_F(FishingWidgets, TheCastScreenIgnoresItsOwnReleaseNotice) {
    const auto screen = Node::create("Cast")->addComponent<UICastController>();
    int notices = 0;
    // The screen listens to the signal its own handler raises. Were it to answer that notice with
    // another, the second listener would count more than one.
    game->OnReleaseFishPress.connect(screen, &UICastController::HandleOnRelease);
    game->OnReleaseFishPress.connect(noOwner, [&notices] { ++notices; });
    screen->HandleOnRelease();
    EXPECT_EQ(notices, 1);
}

} // namespace
} // namespace tidelark
