// One section of the reward summary: a title, and a tile for each item of one reward.
#pragma once

#include "engine/scene/node.h"
#include "screens/rewards/reveal/currency_flights.h"

namespace tidelark {

class Label;
class MysteryRewardController;

class SummarySectionController : public Component {
public:
    void setData(const Ref<UIRewardDescription>& rewardDescription);
    bool hasCurrencyEffectsToProcess() const { return !currencyRewardsToProcess.empty(); }
    /// Flies in, one tile after another, what the header did not show when the section was filled.
    Task<> onProcessCurrency();

private:
    DESCRIBED;

    Handle<Label> sectionTitle;
    Handle<MysteryRewardController> itemTemplate;
    Handle<Node> itemContainer;
    std::vector<CurrencyItem> currencyRewardsToProcess;
};

} // namespace tidelark
