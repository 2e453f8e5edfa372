// The banner of one alert.
#pragma once

#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class Label;
class WebImage;
struct AlertMessageItem;

// Holds no alert logic of its own: a press goes to whoever supplied the setup data.
class UIAlertController : public UISceneBase {
public:
    struct SetupData : ISetupData {
        Ref<AlertMessageItem> alertMessageItem;
        // Called without a check on each press, so it has to be set before the banner is shown.
        Action<> onAlertPressedCB;
    };

    Event<> onShowAlert;
    Handle<Label> alertText;
    Handle<WebImage> alertIcon;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;
    void onAlertPressed() { _setupData->onAlertPressedCB(); }

private:
    // Empty until SetupAsync has run; onAlertPressed relies on it.
    Ref<SetupData> _setupData;
};

} // namespace tidelark
