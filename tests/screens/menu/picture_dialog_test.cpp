/*
 * Opens the dialog for changing the profile picture and checks that its continue button carries
 * the translated word in capitals.
 */
#include "core/localization/translate.h"
#include "engine/strings/strings.h"
#include "screens/menu/profile/image_picker.h"
#include "tests/app/booted_game.h"
#include "ui_framework/dialogs/generic_button_controller.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"

namespace tidelark {
namespace {

class PictureDialog : public BootedGame {};

TEST_F(PictureDialog, WritesItsButtonInCapitals) {
    boot();
    const auto picker = Node::create("Picture")->addComponent<ImagePicker>();
    picker->changeImage().done();
    ASSERT_TRUE(runUntil([] { return bool(findComponent<GenericButtonController>()); }));
    const auto button = findComponent<GenericButtonController>();
    EXPECT_EQ(button->data.id, "continue");
    // Guards the next check: were the translation in capitals already, that one would pass even if
    // the dialog changed nothing.
    EXPECT_NE(button->data.text, translate("common.continue"));
    EXPECT_EQ(button->data.text, toUpper(translate("common.continue")));
    findComponent<UISceneGenericModalController>()->HandleCloseClicked();
}

} // namespace
} // namespace tidelark
