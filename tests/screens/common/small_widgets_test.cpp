/*
 * Checks two small widgets on nodes built from inline YAML. A star row is read back as a string of
 * ones and zeros and compared with the level it was given. A tooltip is given a description alone,
 * then a title with it, and its labels are read back.
 */
#include "engine/text/label.h"
#include "engine/ui/controls/toggle.h"
#include "screens/common/widgets/generic_tooltip_controller.h"
#include "screens/common/widgets/ui_star_level_controller.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace tidelark {
namespace {

using SmallWidgets = EngineTest;

/// The toggles below `row` in hierarchy order, 1 for on.
std::string lit(const Handle<Node>& row) {
    std::string shown;
    // Inactive toggles are included, so each keeps its place in the string.
    for (const auto& toggle : row->getComponentsInChildren<Toggle>(Include::Inactive))
        shown += toggle->isOn() ? '1' : '0';
    return shown;
}

TEST_F(SmallWidgets, AStarRowLightsItsLevelAndLeavesOutWhatIsNoStar) {
    // Only places 1, 2, 4 and 5 are stars, so the third digit stays 0. Level 3 in reverse lights
    // 5, 4 and 2, which gives "01011", and level 9 lights no more than the four there are.
    const struct {
        bool reverse;
        int level;
        const char* shown;
    } cases[] = {
        {false, 0, "00000"}, {false, 2, "11000"}, {false, 9, "11011"}, {true, 1, "00001"}, {true, 3, "01011"},
    };
    for (const auto& [reverse, level, shown] : cases) {
        // The third toggle is no star, and the last star is inactive.
        const auto row = instantiateYaml(std::string("{UIStarLevelController: {reverseStarFillOrder: ") +
                                         (reverse ? "true" : "false") +
                                         "}, children: [{Toggle: }, {Toggle: }, {Toggle: , UIStarLevelIgnore: },"
                                         " {Toggle: }, {Toggle: , active: false}]}");
        runFrames();
        const auto stars = row->getComponent<UIStarLevelController>();
        // Lights the whole row first, so a lower level has to switch stars off as well.
        stars->displayStars(9);
        stars->displayStars(level);
        EXPECT_EQ(lit(row), shown) << "level " << level << (reverse ? ", reversed" : "");
        stars->clearStars();
        EXPECT_EQ(lit(row), "00000");
        row->destroy();
    }
}

TEST_F(SmallWidgets, ATooltipGivenADescriptionKeepsItsTitle) {
    const auto tip = instantiateYaml("{GenericTooltipController: {title: Title, description: Description},"
                                     " children: [{name: Title, Label: Old}, {name: Description, Label: }]}");
    runFrames();
    const auto controller = tip->getComponent<GenericTooltipController>();
    // A single argument is the description. The title label keeps its "Old" and does not take the
    // controller's own "Title" either.
    controller->setData("Heavier fish");
    EXPECT_EQ(tip->findChild("Title")->getComponent<Label>()->text(), "Old");
    EXPECT_EQ(tip->findChild("Description")->getComponent<Label>()->text(), "Heavier fish");
    // With two arguments the title comes first.
    controller->setData("Perk", "Bigger bites");
    EXPECT_EQ(tip->findChild("Title")->getComponent<Label>()->text(), "Perk");
}

} // namespace
} // namespace tidelark
