/*
 * Makes a section for each merged reward during set-up. On hiding, the sections fly their currency
 * into the header one after another, and only then does the base class hide the scene. While those
 * flights run, processingSummaryEffects makes a second hide skip them and go directly to the base.
 */
#include "screens/rewards/reveal/ui_item_summary_controller.h"

#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/reveal/summary_section_controller.h"

namespace tidelark {

DESCRIBE(UIItemSummaryController, UISimpleSceneController) {
    FIELDS(sectionContainer, sectionTemplate);
}

Task<> UIItemSummaryController::SetupAsync(Ref<ISetupData> setupData) {
    for (const auto& reward : UIRewardUtils::mergeAllButCaseContents(ConvertSetupData<SetupData>(setupData)->rewards)) {
        const auto section = summarySections.emplace_back(instantiate(sectionTemplate, sectionContainer));
        section->node()->show();
        section->setData(reward);
    }
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIItemSummaryController::HideAsync() {
    if (!processingSummaryEffects) co_await onProcessCurrency();
    // The screen may have been destroyed during the flights, so the base is not called blindly.
    if (alive()) co_await UISimpleSceneController::HideAsync();
}

Task<> UIItemSummaryController::onProcessCurrency() {
    processingSummaryEffects = true;
    for (const auto& section : summarySections)
        if (section && section->hasCurrencyEffectsToProcess()) co_await section->onProcessCurrency();
    processingSummaryEffects = false;
}

} // namespace tidelark
