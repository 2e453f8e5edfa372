// The generic dialog answers however it goes, and replaces only a dialog of its own.
#include "screens/store/location_select_modal_controller.h"
#include "tests/app/booted_game.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

class GenericDialogs : public BootedGame {
protected:
    void SetUp() override { boot(); }

    /// The one that the popup loaded, which screens built on it are not.
    static Handle<UISceneGenericModalController> dialog() {
        // The search by type also finds controllers derived from the generic one, such as the
        // location picker's, so the name of the scene decides.
        for (const auto& found : findComponents<UISceneGenericModalController>())
            if (found->node()->scene()->name == "ui_modal_generic") return found;
        return {};
    }
    // An empty handle counts as not shown, and so does a dialog that is dismissed but not yet
    // gone.
    static bool shown(const Handle<UISceneGenericModalController>& screen) {
        return screen && screen->IsShowing && !screen->dismissed();
    }
};

TEST_F(GenericDialogs, ADialogUnloadedWithoutADismissalAnswersNothing) {
    const auto answer = GenericPopup::show("Unloaded", "Its scene goes with the screen beneath");
    ASSERT_TRUE(runUntil([] { return shown(dialog()); }));
    // Unloading the scene goes round the dismissal. The answer must settle all the same, or
    // whoever awaits it would wait forever.
    Scenes::unload(dialog()->node()->scene());
    ASSERT_TRUE(runUntil([&] { return !answer.isPending(); }, 1));
    EXPECT_EQ(await(answer), std::nullopt);
}

TEST_F(GenericDialogs, ADialogOverAScreenBuiltOnItLeavesThatScreenOpen) {
    const auto picker = await(SceneUtils::LoadSceneAsyncAndShow<LocationSelectModalController>(
        "ui_modal_locationSelect", makeRef<LocationSelectModalController::LocationSelectModalSetupData>()));
    ASSERT_TRUE(shown(picker));
    const auto answer = GenericPopup::show("Unavailable", "Reach level 5 to fish here.");
    ASSERT_TRUE(runUntil([] { return shown(dialog()); }));
    // The lowest part of the dialog is compared with the highest part of the picker, so that no
    // layer of the two can interleave.
    EXPECT_GT(dialog()->getLowestStackDepth(), picker->getHighestStackDepth());
    dialog()->HandleCloseClicked();
    EXPECT_EQ(await(answer), std::nullopt);
    // Gives the picker time to close, should the dialog's dismissal have reached it too.
    runSeconds(1);
    EXPECT_TRUE(shown(picker));

    // A later dialog still replaces an earlier one.
    const auto first = GenericPopup::show("First", "Replaced");
    ASSERT_TRUE(runUntil([] { return shown(dialog()); }));
    const auto earlier = dialog();
    const auto second = GenericPopup::show("Second", "Comes up in its place");
    // The first dialog would pass `shown` as well. Waiting for `earlier` to turn empty makes sure
    // that the dialog found is the second.
    ASSERT_TRUE(runUntil([&] { return !earlier && shown(dialog()); }));
    EXPECT_EQ(await(first), std::nullopt);
    EXPECT_TRUE(shown(picker));
    dialog()->HandleCloseClicked();
    EXPECT_EQ(await(second), std::nullopt);
}

} // namespace
} // namespace tidelark
