/*
 * Drives one milestone row of the star road through the two ways it is shown. With a snapshot from
 * before a catch it marks the new stars, starts its bar at the old count and moves it when the
 * model's animation is called; with nothing new it shows the current count and no marks. The same
 * model and node serve both passes, so the second also checks that setData clears what the first
 * left behind.
 */
#include "core/startup/service_locator.h"
#include "engine/templates/instantiate.h"
#include "engine/text/label.h"
#include "gameplay/collections/collections_manager.h"
#include "screens/common/widgets/collections_milestone_controller.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {
namespace {

using MilestoneRowOnScreen = BootedGame;

// The road's stretch from 10 to 20 stars, after a catch that took the location from 12 stars to 15.
TEST_F(MilestoneRowOnScreen, MarksTheStarsACatchAddedAndFillsUpToThemWhenAnimated) {
    boot();
    const auto lake = getService<FishServiceApi>()->getFishingLocationConfig(1);
    const auto node = instantiate("star_road_milestone", UIHeaderNavController::getInstance()->node());
    const auto row = node->getComponent<CollectionsMilestoneController>();
    const auto model = makeRef<LocationRewardScrollModel>();
    model->rewards = CollectionsManager::getLocationRewards(lake).front();
    model->location = lake;
    model->previousStars = 10;
    model->starPoints = 20;
    model->originalMaxStars = 12;
    model->currentMaxStars = 15;
    row->setData(model);

    std::vector<int> marked;
    // The marks are named New1 to New10 and are recorded from zero. Of the stretch's ten stars, 12
    // - 10 = 2 were held before, so positions 0 and 1 stay bare and the three new stars take 2, 3
    // and 4.
    for (int number = 1; number <= 10; ++number)
        if (node->findDescendant("New" + std::to_string(number))->activeSelf()) marked.push_back(number - 1);
    EXPECT_EQ(marked, (std::vector<int>{2, 3, 4}));
    const auto road = node->findDescendant("Road")->getComponent<BelSlider>();
    // Before the animation the bar stands at the old 12 stars, though the model already knows of
    // 15.
    EXPECT_EQ(road->value(), 12);
    // The stars still missing are 20 - 15 = 5, counted from the new total and not from the old
    // one.
    EXPECT_NE(node->findDescendant("Away")->getComponent<Label>()->text().find('5'), std::string::npos);

    // The test never assigns onAnimateStars, so it can be called only after the row has been given
    // the model.
    const auto animation = model->onAnimateStars();
    EXPECT_TRUE(runUntil([&] { return !animation.isPending(); }, 5));
    // The target of the slider's tween is checked here, not the value that the bar has reached.
    EXPECT_EQ(road->valueTweenSettings.targetValue, 15);
    EXPECT_TRUE(model->skipAnimation);

    // Without a snapshot, as on the collections screen: no marks, and the bar stands at the stars held.
    model->originalMaxStars = 15;
    // The animation has already set this flag on the shared model. Setting it again keeps this
    // half independent of the first.
    model->skipAnimation = true;
    row->setData(model);
    for (int number = 1; number <= 10; ++number)
        EXPECT_FALSE(node->findDescendant("New" + std::to_string(number))->activeSelf()) << number;
    EXPECT_EQ(road->value(), 15);
}

} // namespace
} // namespace tidelark
