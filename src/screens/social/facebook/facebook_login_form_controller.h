// The desktop's stand-in for Facebook's login page: the person picks one of a few people or types a name, and the
// stand-in logs them in to Facebook as that person.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <functional>
#include <optional>

namespace tidelark {

class TextInput;

class FacebookLoginFormController : public UISimpleSceneController {
public:
    using OnChosen = std::function<void(std::optional<std::string> name)>;

    struct SetupData : ISetupData {
        explicit SetupData(OnChosen onChosen) : onChosen(std::move(onChosen)) {}
        OnChosen onChosen;
    };

    /// From now on the desktop's Facebook login opens this page.
    static void install();

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> DismissAsync() override;

    void onPickName(std::string name);
    void onContinue();

private:
    DESCRIBED;

    /// Once only: the first tap answers, and closing answers "cancelled" if nothing did.
    void answer(std::optional<std::string> name);

    Handle<TextInput> nameInput;
    OnChosen onChosen;
};

} // namespace tidelark
