#include "engine/text/label.h"
#include "screens/menu/locations/location_progress_controllers.h"
#include "screens/menu/locations/location_rows.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {
namespace {

/// Amber River opens at level 5, after Heron Lake at level 1.
class LevelUpLocationRow : public BootedGame {
protected:
    void SetUp() override {
        boot();
        row =
            instantiateYaml("use: ui_locationProgress_scrollview_item")->getComponent<LocationProgressRowController>();
    }

    static Ref<FishingLocation> location(const std::string& id) { return cachedGameData()->fishingLocations.at(id); }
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

    Handle<LocationProgressRowController> row;
};

TEST_F(LevelUpLocationRow, TheFocusedRowCountsUpFromTheOldLevelOnceOnly) {
    const auto model = amberRiver(3);
    row->SetData(model);
    EXPECT_EQ(bar()->minValue(), 1);
    EXPECT_EQ(bar()->maxValue(), 5);
    EXPECT_EQ(bar()->value(), 2);
    EXPECT_EQ(counter(), "2/5");

    model->initiateAnimation(nullptr);
    EXPECT_TRUE(runUntil([this] { return counter() == "3/5"; }, 3));
    EXPECT_EQ(bar()->value(), 3);
    EXPECT_FALSE(padlockShown());

    // While it animates the row keeps its location; afterwards, scrolled away and back, it shows the new level at once.
    row->SetData(amberRiver(2, false));
    EXPECT_EQ(counter(), "3/5");
    runSeconds(2);
    row->SetData(amberRiver(2, false));
    EXPECT_EQ(counter(), "5");
    row->SetData(model);
    EXPECT_EQ(bar()->value(), 3);
    EXPECT_EQ(counter(), "3/5");
}

TEST_F(LevelUpLocationRow, TheLevelThatOpensTheLocationPlaysItsUnlock) {
    const auto model = amberRiver(5);
    row->SetData(model);
    model->initiateAnimation(location("location_2"));
    EXPECT_TRUE(padlockShown());
    EXPECT_TRUE(runUntil([this] { return !padlockShown(); }, 3));
    EXPECT_EQ(counter(), "5/5");
}

} // namespace
} // namespace tidelark
