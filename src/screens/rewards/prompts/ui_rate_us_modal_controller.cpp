/*
 * Asks for a rating and reports the choice through a promise in the setup data. The opener keeps
 * that data to learn the answer.
 */
#include "screens/rewards/prompts/ui_rate_us_modal_controller.h"

#include "engine/describe/describe.h"
#include "platform/phone/link_opener.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {

DESCRIBE_ENUM(UIRateUsModalController::ChoiceType, NO_THANKS, MAYBE_LATER, RATE_NOW);

DESCRIBE(UIRateUsModalController, UISimpleSceneController) {
    FIELDS(onShowNoBackground, onShowBackground);
    METHODS(onNoThanksPressed, onMaybeLaterPressed, onRateNowPressed);
}

Task<> UIRateUsModalController::SetupAsync(Ref<ISetupData> setupData) {
    loadData = ConvertSetupData<SetupData>(setupData);
    return UISimpleSceneController::SetupAsync(std::move(setupData));
}

// Without setup data the background is shown.
Task<> UIRateUsModalController::ShowAsync() {
    (loadData && loadData->noBackground ? onShowNoBackground : onShowBackground)();
    return UISimpleSceneController::ShowAsync();
}

void UIRateUsModalController::onRateNowPressed() {
    const std::string* storePage = findValue(cachedGameData()->settings, "androidAppURL");
    // A missing or empty address opens nothing, but the choice still counts as RATE_NOW.
    if (storePage && !storePage->empty()) phone<LinkOpener>().open(*storePage);
    answer(ChoiceType::RATE_NOW);
}

void UIRateUsModalController::answer(ChoiceType choice) {
    // Dismissal starts before the promise is resolved, so whoever waits on it doesn't resume ahead
    // of that call.
    Dismiss();
    if (loadData) loadData->onClosePromise.tryResolve(choice);
}

} // namespace tidelark
