// The rows that the rods screen's list models name are rows that a list can open: the open and the locked perk slot,
// and the lure thumbnail.
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/text/label.h"
#include "screens/equipment/rods/rod_rows.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {
namespace {

class RodRows : public BootedGame {
protected:
    void SetUp() override { boot(); }

    // The name must exist in the row and carry a label, since neither lookup is checked for an
    // empty result.
    static std::string textOf(const Handle<Node>& row, std::string_view name) {
        return row->findDescendant(name)->getComponent<Label>()->text();
    }
};

// Puts two kinds of model, in three states, into one list and checks that each item comes up on
// its own template with its own data.
TEST_F(RodRows, EachModelOpensItsOwnTemplateAndShowsItsData) {
    // Each row name stands twice, once in the list's rows and once as an inactive child of the
    // same name that holds the template. A new kind of row needs both.
    const auto node = instantiateYaml(R"(
use: kit/list
with: {rows: [ui_rods_perkRow, ui_rods_perkLockedRow, ui_global_lure_thumbnail]}
anchor: center
size: [1000, 1200]
children:
  - {name: ui_rods_perkRow, active: false, use: ui_rods_perkRow, anchor: top-stretch, size: [0, 120]}
  - {name: ui_rods_perkLockedRow, active: false, use: ui_rods_perkLockedRow, anchor: top-stretch, size: [0, 120]}
  - {name: ui_global_lure_thumbnail, active: false, use: ui_global_lure_thumbnail,
     with: {size: [300, 260], fontSize: 34, mark: 80}}
)",
                                      UIHeaderNavController::getInstance()->node());
    UserRod rod;
    // Level 1 is what tells the two slots apart: slot 0 is open at this level, while slot 1 asks
    // for level 2.
    rod.level = 1;
    rod.rarity = RarityType::rare;
    rod.perksPerSlot = {RodPerkType::weight_ovr, RodPerkType::luck_rarity};
    // Just the open slot's perk is given a value, as the locked row is checked for its level text
    // alone.
    rod.perkValues = {{RodPerkType::weight_ovr, 12}};
    // The thumbnail's model carries nothing but the fish's id, so the name checked at the end has
    // to be looked up by the row itself.
    const auto lure = makeRef<AssignedLuresViewModel>();
    lure->lureId = "fish_1_2";
    const auto list = node->getComponent<BelGeneralScrollAdapter>();
    // The order given here is the order in which the rows are read back below.
    list->data.ResetItems({RodPerksScrollViewModel::ofSlot(rod, 0), RodPerksScrollViewModel::ofSlot(rod, 1), lure});
    // The list is given a few frames to build its rows, because visibleRow is of use only once
    // they exist.
    runFrames(3);

    const auto open = list->visibleRow(0)->root->node(), locked = list->visibleRow(1)->root->node();
    const auto thumbnail = list->visibleRow(2)->root->node();
    // Both perk rows contain an "Open" and a "Locked" part, so each is checked for the one that
    // shows and for the one that must not.
    EXPECT_TRUE(open->findDescendant("Open")->activeSelf());
    EXPECT_FALSE(open->findDescendant("Locked")->activeSelf());
    EXPECT_EQ(textOf(open, "Name"), translate("perk.name.weight_ovr"));
    EXPECT_FALSE(locked->findDescendant("Open")->activeSelf());
    EXPECT_TRUE(locked->findDescendant("Locked")->activeSelf());
    // The second slot has index 1 and opens at level 2, and that level has to appear in the
    // translated text.
    EXPECT_EQ(textOf(locked, "Text"), translate("perks.level_perk", {{"level", "2"}}));
    EXPECT_EQ(textOf(thumbnail, "Name"), getService<FishServiceApi>()->getFish("fish_1_2")->localizedName());
}

} // namespace
} // namespace tidelark
