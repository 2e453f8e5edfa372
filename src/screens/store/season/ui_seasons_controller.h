// The season pass screen: the reward track on one tab, the missions on the other.
// Interface: the menu opens the season.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UIMissionsController;
class UISeasonRewardsController;

class UISeasonsController : public UISimpleSceneController {
public:
    enum class SeasonsScreenTabs { REWARDS, MISSIONS };
    struct SetupData : ISetupData {
        SeasonsScreenTabs showTab = SeasonsScreenTabs::REWARDS;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;

    void onRewardsTabPress();
    void onMissionsTabPress();

private:
    DESCRIBED;

    void setActiveTab(SeasonsScreenTabs tab);

    Handle<UIMissionsController> missionsController;
    Handle<UISeasonRewardsController> seasonRewardsController;
    Event<> showRewardsState, showMissionsState;
    Ref<SetupData> data;
};

} // namespace tidelark
