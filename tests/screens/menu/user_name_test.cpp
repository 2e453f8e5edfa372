/*
 * Boots the game for each test and drives the header's name field together with the generic popups
 * that explain a refusal. The fixture keeps the field and the name it showed after boot, so a test
 * can submit a bad name and wait for the old one to return. The popup test shares the fixture but
 * leaves the field alone: it checks what a replaced dialog tells whoever awaits it.
 */
#include "core/localization/translate.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "services/player/user_service_api.h"
#include "tests/app/booted_game.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"

namespace tidelark {
namespace {

class NameField : public BootedGame {
protected:
    void SetUp() override {
        boot();
        field = UIHeaderNavController::getInstance()->node()->findDescendant("NameInput")->getComponent<TextInput>();
        // Read before any edit, since it is what both refusals must restore.
        original = field->text();
    }

    /// As the player's edit would end, but with what the field itself would not let them type.
    void endEdit(const std::string& text) {
        field->setTextSilently(text);
        field->onEndEdit(text);
    }
    static Handle<UISceneGenericModalController> dialog() { return findComponent<UISceneGenericModalController>(); }
    // Polls because the dialog may not be up yet, and checks the handle before reaching into its
    // node for the same reason.
    [[nodiscard]] bool dialogSays(const std::string& key) {
        return runUntil([&] {
            const auto shown = dialog();
            return shown && shown->node()->findDescendant("Message")->getComponent<Label>()->text() == translate(key);
        });
    }
    // Text and interactability must hold in the same frame: a restored name in a locked field
    // would not count.
    [[nodiscard]] bool fieldGivesWay() {
        return runUntil([&] { return field->text() == original && field->interactable(); });
    }

    Handle<TextInput> field;
    std::string original;
};

TEST_F(NameField, AReplacedDialogAnswersNothing) {
    GenericModalData first{.title = "First", .message = "Replaced before it is answered"};
    first.addButton("ok", "OK");
    const auto answer = GenericPopup::show(first);
    runSeconds(1);
    const auto second = GenericPopup::show("Second", "Replaces the first");
    // Being replaced resolves the first answer with no value, so a caller awaiting it does not
    // hang.
    EXPECT_EQ(await(answer), std::nullopt);
    runSeconds(1);
    EXPECT_TRUE(second.isPending());
    ASSERT_TRUE(dialog());
    dialog()->HandleCloseClicked();
    EXPECT_EQ(await(second), std::nullopt);
}

TEST_F(NameField, ANameTheServerRefusesForAnyReasonGivesWayToTheOldOne) {
    ASSERT_FALSE(original.empty());
    endEdit("Al<b>");
    // No frame has run since the edit ended, so the lock has to be set within the handler itself.
    EXPECT_FALSE(field->interactable());
    ASSERT_TRUE(dialogSays("settings.invalid-name.other"));
    dialog()->HandleCloseClicked();
    EXPECT_TRUE(fieldGivesWay());
    ASSERT_TRUE(runUntil([] { return !dialog(); }));

    // Also when another dialog takes the place of the explanation.
    endEdit("Al<b>");
    ASSERT_TRUE(dialogSays("settings.invalid-name.other"));
    GenericPopup::show("Elsewhere", "Something else to say").done();
    EXPECT_TRUE(fieldGivesWay());
    EXPECT_EQ(loggedInUser()->username, original);
}

} // namespace
} // namespace tidelark
