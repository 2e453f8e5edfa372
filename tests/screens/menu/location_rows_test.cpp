/*
 * Covers the rows and buttons that present fishing locations: the level-up row, the two-column
 * list and the list within the menu's widget. The row is fed models directly, and its animation is
 * started through the model rather than the row. The lists are built from templates under the
 * header's node, and their buttons are then looked up by location id and pressed through the
 * selector.
 */
#include "engine/content/resources.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "platform/log.h"
#include "screens/common/widgets/fish_location_selector.h"
#include "screens/common/widgets/location_button_controller.h"
#include "screens/common/widgets/location_progress_controllers.h"
#include "screens/common/widgets/location_rows.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "screens/menu/locations/location_selector_widget.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {
namespace {

/// A new player, for whom Amber River opens at level 5, after Heron Lake at level 1.
class LocationLists : public BootedGame {
protected:
    void SetUp() override {
        boot();
        row =
            instantiateYaml("use: ui_locationProgress_scrollview_item")->getComponent<LocationProgressRowController>();
    }

    static Ref<FishingLocation> location(const std::string& id) { return cachedGameData()->fishingLocations.at(id); }
    // The row spans the way from the previous location's level to this one's, here 1 to 5, with
    // newLevel as the level just reached. A model carries its own animation state, so a test that
    // needs a fresh count must make a new one.
    static Ref<LocationProgressRowScrollModel> amberRiver(int newLevel, bool focused = true) {
        const auto model = makeRef<LocationProgressRowScrollModel>(LocationProgress::of(location("location_2")));
        model->previousLocation = location("location_1");
        model->newLevel = newLevel;
        model->isFocused = focused;
        return model;
    }

    Handle<BelSlider> bar() const { return row->node()->findDescendant("Way")->getComponent<BelSlider>(); }
    std::string counter() const {
        return row->node()->findDescendant("Way")->findDescendant("Text")->getComponent<Label>()->text();
    }
    bool padlockShown() const { return row->node()->findDescendant("Padlock")->activeSelf(); }

    // Gives an empty handle when no button shows the location. Buttons that have no location yet
    // are passed over, since their data may be null.
    static Handle<LocationButtonController> buttonFor(const Handle<Node>& list, const std::string& locationId) {
        const auto buttons = list->getComponentsInChildren<LocationButtonController>();
        const auto found = std::ranges::find_if(buttons, [&](const auto& button) {
            return button->GetLocationData() && button->GetLocationData()->id == locationId;
        });
        return found == buttons.end() ? Handle<LocationButtonController>() : *found;
    }

    Handle<LocationProgressRowController> row;
};

TEST_F(LocationLists, ALevelUpRowCountsUpFromTheOldLevelOnceOnly) {
    const auto model = amberRiver(3);
    row->SetData(model);
    EXPECT_EQ(bar()->minValue(), 1);
    EXPECT_EQ(bar()->maxValue(), 5);
    // The row starts one level below the new one: 3 - 1 = 2, hence 2/5 until the animation is
    // started.
    EXPECT_EQ(bar()->value(), 2);
    EXPECT_EQ(counter(), "2/5");

    // Null means that this level opens no location, so the bar only counts up and the padlock
    // stays hidden.
    model->initiateAnimation(nullptr);
    EXPECT_TRUE(runUntil([this] { return counter() == "3/5"; }, 3));
    EXPECT_EQ(bar()->value(), 3);
    EXPECT_FALSE(padlockShown());

    // While it animates the row keeps its location; afterwards, scrolled away and back, it shows the new level at once.
    row->SetData(amberRiver(2, false));
    EXPECT_EQ(counter(), "3/5");
    // Time for the animation to end; until then the row would go on refusing the other model.
    runSeconds(2);
    row->SetData(amberRiver(2, false));
    // A row out of focus shows just the level it needs, without the player's own.
    EXPECT_EQ(counter(), "5");
    // The same model as at first, whose count has been played: it must show 3 straight away and
    // not start from 2 again.
    row->SetData(model);
    EXPECT_EQ(bar()->value(), 3);
    EXPECT_EQ(counter(), "3/5");
}

TEST_F(LocationLists, ALevelUpRowPlaysTheUnlockOfTheLocationItOpens) {
    // The new level equals the level the location needs, so the bar fills to 5/5 and the padlock
    // is seen first and then goes.
    const auto model = amberRiver(5);
    row->SetData(model);
    model->initiateAnimation(location("location_2"));
    EXPECT_TRUE(padlockShown());
    EXPECT_TRUE(runUntil([this] { return !padlockShown(); }, 3));
    EXPECT_EQ(counter(), "5/5");
}

TEST_F(LocationLists, TwoColumnsLeaveOnlyTheLastRowShortAndALockedTapKeepsTheHighlight) {
    const auto list = instantiateYaml("use: location_list\nwith: {columns: 2, override: true}\nsize: [1000, 1200]",
                                      UIHeaderNavController::getInstance()->node());
    const auto selector = list->getComponent<FishLocationSelector>();
    await(selector->InitializeLocationScrollView());
    const auto& rows = list->getComponent<BelGeneralScrollAdapter>()->data;
    // Three locations in two columns give two rows: the first holds two, the second holds one and
    // an empty place.
    ASSERT_EQ(rows.Count(), 2);
    const auto first = as<LocationRowScrollModel>(rows[0]), last = as<LocationRowScrollModel>(rows[1]);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->locations[1]->location->id, "location_2");
    EXPECT_TRUE(last->locations[0] && !last->locations[1]);
    EXPECT_TRUE(first->locations[0]->isSelected);

    std::vector<std::string> reported;
    selector->OnLocationSelected.connect(noOwner, [&](const std::string& id) { reported.push_back(id); });
    // The rows' data is there already, but the buttons are looked up among the list's nodes, which
    // get a few frames to appear.
    runFrames(3);
    const auto locked = buttonFor(list, "location_2");
    ASSERT_TRUE(locked);
    await(selector->OnLocationButtonPressed(locked));
    // The tap on a locked location is still reported, once, so that a listener can respond to it;
    // only the selection stays where it was.
    EXPECT_EQ(reported, std::vector<std::string>{"location_2"});
    EXPECT_TRUE(first->locations[0]->isSelected);
    EXPECT_FALSE(first->locations[1]->isSelected);
}

TEST_F(LocationLists, ALockedTapInTheMenuSaysWhatOpensItAndLeavesThePresentLocationShown) {
    const auto widget = instantiateYaml("use: menu_location_widget", UIHeaderNavController::getInstance()->node());
    const auto list = widget->findDescendant("Locations");
    list->setActive(true);
    runFrames(3);
    const auto locked = buttonFor(list, "location_2");
    ASSERT_TRUE(locked);

    std::vector<std::string> errors;
    // Collects error lines for as long as the listener lives, which is to the end of the test, so
    // that the tap is shown to open its dialog without logging an error.
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    await(widget->findDescendant("List")->getComponent<FishLocationSelector>()->OnLocationButtonPressed(locked));
    EXPECT_TRUE(runUntil([] { return bool(findComponent<UISceneGenericModalController>()); }));
    EXPECT_EQ(errors, std::vector<std::string>());
    EXPECT_EQ(widget->findDescendant("Summary")->findDescendant("Name")->getComponent<Label>()->text(),
              location("location_1")->localizedName());
    EXPECT_TRUE(list->activeSelf());
}

TEST_F(LocationLists, TheMenusListHoldsItsPicturesOnlyWhileItShows) {
    const auto widget = instantiateYaml("use: menu_location_widget", UIHeaderNavController::getInstance()->node());
    const auto list = widget->findDescendant("Locations");
    list->setActive(true);
    runFrames(3);
    const auto button = buttonFor(list, "location_2");
    ASSERT_TRUE(button);
    const auto picture = [&] { return button->node()->findDescendant("Picture")->getComponent<Image>()->sprite(); };
    // The handle does not keep the sprite alive. It turns empty when the sprite is released, which
    // is how the test sees that nothing else held it.
    const Handle<Sprite> shown = picture();
    ASSERT_TRUE(shown);

    list->setActive(false);
    // Hiding the list must already have dropped its references, as only resources no longer in use
    // are released here.
    releaseUnusedResources();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(picture());

    // In the frame that opens it, not one later.
    list->setActive(true);
    // No frame is run between opening the list and this check, so a picture that came back a frame
    // later would fail it.
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->texture->name, "ui_locationThumbnail_amber_river");
}

} // namespace
} // namespace tidelark
