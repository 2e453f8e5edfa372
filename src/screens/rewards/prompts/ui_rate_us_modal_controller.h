// Asks the player to rate the game. When to ask, and what the answer changes, is for the caller to decide.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIRateUsModalController : public UISimpleSceneController {
public:
    enum class ChoiceType { NO_THANKS, MAYBE_LATER, RATE_NOW };

    struct SetupData : ISetupData {
        explicit SetupData(Promise<ChoiceType> onClosePromise = {}) : onClosePromise(std::move(onClosePromise)) {}

        Promise<ChoiceType> onClosePromise;
        bool noBackground = false;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;

    void onNoThanksPressed() { answer(ChoiceType::NO_THANKS); }
    void onMaybeLaterPressed() { answer(ChoiceType::MAYBE_LATER); }
    void onRateNowPressed();

private:
    DESCRIBED;

    void answer(ChoiceType choice);

    Event<> onShowNoBackground, onShowBackground;
    Ref<SetupData> loadData;
};

} // namespace tidelark
