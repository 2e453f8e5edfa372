/*
 * Opens a login page on request and hands the chosen name, or nothing when the page is closed or
 * cannot open, to the waiting login. Both the opener and the page empty their callback before
 * calling it, so a second answer goes nowhere.
 */
#include "screens/social/facebook/facebook_login_form_controller.h"

#include "engine/describe/describe.h"
#include "engine/text/text_input.h"
#include "platform/phone/facebook_sdk.h"
#include "platform/platform.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(FacebookLoginFormController, UISimpleSceneController) {
    FIELDS(nameInput);
    METHODS(onPickName, onContinue);
}

void FacebookLoginFormController::install() {
    phone<FacebookSdk>().setLoginForm([](OnChosen onChosen) {
        // The page may fail to open after it has taken the answer, and the login must hear once.
        const auto pending = std::make_shared<OnChosen>(std::move(onChosen));
        // Copies of this function share pending, and the exchange empties it before the call, so a
        // failure reported after an answer finds nothing left to call.
        const OnChosen once = [pending](std::optional<std::string> name) {
            if (const auto chosen = std::exchange(*pending, nullptr)) chosen(std::move(name));
        };
        SceneUtils::LoadSceneAsyncAndShow<FacebookLoginFormController>("ui_modal_facebookLogin",
                                                                       makeRef<SetupData>(once))
            .catch_(noOwner, [once] { once(std::nullopt); })
            .done();
    });
}

Task<> FacebookLoginFormController::SetupAsync(Ref<ISetupData> setupData) {
    if (const auto given = ConvertSetupData<SetupData>(setupData)) onChosen = given->onChosen;
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> FacebookLoginFormController::DismissAsync() {
    // onPickName has already emptied onChosen, so this cancels only a page closed without a name.
    answer(std::nullopt);
    return UISimpleSceneController::DismissAsync();
}

void FacebookLoginFormController::onPickName(std::string name) {
    answer(std::move(name));
    Dismiss();
}

void FacebookLoginFormController::onContinue() {
    const auto typed = nameInput ? nameInput->text() : std::string();
    // Blank input keeps the page open; any other text is passed on untrimmed.
    if (typed.find_first_not_of(" \t") == std::string::npos) return;
    onPickName(typed);
}

void FacebookLoginFormController::answer(std::optional<std::string> name) {
    if (const auto chosen = std::exchange(onChosen, nullptr)) chosen(std::move(name));
}

} // namespace tidelark
