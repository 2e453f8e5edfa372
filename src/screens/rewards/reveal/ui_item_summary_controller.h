// Lists a whole batch of rewards at once, for the player who skipped its reveal.
#pragma once

#include "screens/common/ui_reward_description.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class SummarySectionController;

class UIItemSummaryController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        RewardDescriptions rewards;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData) override;
    /// First flies the coins and cash into the header.
    Task<> HideAsync() override;

private:
    DESCRIBED;

    Task<> onProcessCurrency();

    Handle<Node> sectionContainer;
    Handle<SummarySectionController> sectionTemplate;

    std::vector<Handle<SummarySectionController>> summarySections;
    bool processingSummaryEffects = false;
};

} // namespace tidelark
