/*
 * Draws one fish cell of the collection list. The list gives a model to the view holder, which
 * passes it to the controller on the cell's root; SetData keeps it, announces the rarity and calls
 * refreshUI. That reads the player's stats and the fish's star rewards afresh, fills the tiles and
 * raises a single event for the state of the cell.
 */
#include "screens/equipment/collections/collection_fish_controller.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/data/fish_data_manager.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/common/widgets/ui_star_level_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(CollectionFishController, Component) {
    FIELDS(isNotFoundEvent, isFoundEvent, reward1Ready, reward1Claimed, reward2Ready, reward2Claimed, reward3Ready,
           reward3Claimed);
    FIELDS(onHideTooltips, onRarity, onRarityName);
    FIELDS(fishName, stars, fishImage, caughtImage, rewardItemControllers, rewardStarFields);
    METHODS(OnClaimTap, OnFishTap);
    NEEDS(fishDataManager, fishService);
}

DESCRIBE(CollectionFishRowController, Component) {
    FIELD(fishControllers);
}

namespace {

class UICollectionsFishViewHolder : public BelScrollViewItemViewHolderPGO {
    // The type has to match exactly; a model derived from CollectionFishScrollModel would not be
    // accepted.
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(CollectionFishScrollModel); }

    void UpdateViews(const Ref<BelScrollViewBaseModelPGO>& model) override {
        BelScrollViewItemViewHolderPGO::UpdateViews(model);
        if (const auto cell = as<CollectionFishScrollModel>(model))
            root->getComponent<CollectionFishController>()->SetData(cell);
        else logError("CollectionLureScrollModel: Failed to update view items.");
    }
};

} // namespace

float CollectionFishScrollModel::GetSize() const {
    return Template->sizeDelta().y;
}

BelScrollViewBaseModelPGO::ViewHolderFactory CollectionFishScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<UICollectionsFishViewHolder>;
}

void CollectionFishController::SetData(const Ref<CollectionFishScrollModel>& model) {
    // The model has to be stored first, because GetFishData and refreshUI both read through it.
    _model = model;
    setRarity(GetFishData()->rarity);
    refreshUI();
}

void CollectionFishController::setRarity(RarityType rarity) {
    onRarity(int(rarity) - int(RarityType::common));
    onRarityName(GameUIUtils::getLocalizedRarityName(rarity));
}

void CollectionFishController::refreshUI() {
    onHideTooltips();
    const auto& fish = *GetFishData();
    const auto picture = fishDataManager->GetFishSpriteFromFish(fish);
    fishImage->setSprite(picture);
    caughtImage->setSprite(picture);
    fishName->setText(fish.localizedName());

    const auto user = loggedInUser();
    const auto rewards = fishService->getRewardsForFish(user, fish.id);
    showRewards(rewards);
    // Stats are looked up by location level and fish id. A null result means no record of this
    // fish there: the cell shows 0 stars and the not-found state.
    const auto stat = user->fishCollection->getFishStat(_model->fishItem.location->locationLevel, fish.id);
    stars->displayStars(stat ? stat->maxStars : 0);
    (stat ? stateOf(*stat, rewards) : isNotFoundEvent)();
}

void CollectionFishController::showRewards(const Rewards& rewards) {
    // The loop runs over the tiles and not the rewards: with three tiles and two rewards the third
    // tile is switched off, and rewards beyond the last tile are not shown. The star labels have a
    // size check of their own, as there may be fewer of them.
    for (size_t index = 0; index < rewardItemControllers.size(); ++index) {
        const auto& tile = rewardItemControllers[index];
        tile->node()->setActive(index < rewards.size());
        if (index >= rewards.size()) continue;
        tile->setData(UIRewardUtils::getRewardDescription(rewards[index]));
        if (index < rewardStarFields.size()) rewardStarFields[index]->setText(std::to_string(rewards[index]->stars));
    }
}

// Finds the first reward not yet claimed and compares the best stars with it. With rewards at 1, 3
// and 5 stars, a best of 3 and the first claimed, the next is the one at 3, so position 1 gives
// reward2Ready. The rewards are expected in rising order of stars, since front() is taken as the
// lowest.
const Event<>& CollectionFishController::stateOf(const FishCollection::FishStats& stat, const Rewards& rewards) const {
    const auto next = std::ranges::find_if(
        rewards, [&](const auto& reward) { return !contains(stat.starRewardsClaimed, reward->stars); });
    // This test has to come first: it covers an empty reward list, for which front() and `next`
    // below could not be read.
    if (next == rewards.end()) return reward3Claimed;
    if (stat.maxStars < rewards.front()->stars) return isFoundEvent;
    // Reaching this return means the first reward is claimed; were it still open, `next` would be
    // the front one and its stars already earned. In the example, a best of 4 with two claimed
    // gives reward2Claimed.
    if (stat.maxStars < (*next)->stars) return stat.starRewardsClaimed.size() == 2 ? reward2Claimed : reward1Claimed;
    const auto position = next - rewards.begin();
    return position == 0 ? reward1Ready : position == 1 ? reward2Ready : reward3Ready;
}

} // namespace tidelark
