// The modals through which the tutorial speaks to the player. What they say is in their templates.
// Interface: the fishing loop's first screen.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FTUEManager;
/// The welcome, the lure step and the finish.
class UIWelcomeSceneController : public UISimpleSceneController {
public:
    Task<> ShowAsync() override;
    /// Reports the tutorial's step, too.
    void Dismiss() override;
    Task<> dismissAndGotoLureSchool();

    void onCreate() override;

private:
    DESCRIBED;

    void refreshFtueState();

    Event<> onShowFtue;
    Event<> onShowFtueH2h;
    bool dismissOnFtueComplete = true;
    Needs<FTUEManager> ftueManager;
};

/// An introduction that closes when the tutorial ends.
class UIFTUEIntroController : public UISimpleSceneController {
public:
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> DismissAsync() override;
};

} // namespace tidelark
