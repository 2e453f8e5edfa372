// One fish of the catch book: its best stars, and the rewards that those earn.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/node.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/gamedata/fish.h"
#include "ui_toolkit/lists/expandable/ui_scroll_view_pgo.h"

namespace tidelark {

class CollectionFishController;
class FishDataManager;
class FishServiceApi;
class Image;
class Label;
class RewardItemController;
class UIStarLevelController;
struct FishStarRewardItem;

class CollectionFishScrollModel : public BelScrollViewBaseModelPGO {
public:
    struct CollectionFishItemModel {
        Ref<Fish> fish;
        Ref<FishingLocation> location;
        Action<Handle<CollectionFishController>> onClaimTap, onFishTap;
    };

    CollectionFishScrollModel(Handle<RectTransform> rowTemplate, CollectionFishItemModel item)
        : BelScrollViewBaseModelPGO(std::move(rowTemplate)), fishItem(std::move(item)) {}

    /// A cell never opens, so it is as high as its template.
    float GetSize() const override;
    ViewHolderFactory GetNewModelViewHolder() const override;

    CollectionFishItemModel fishItem;
};

class CollectionFishController : public Component {
public:
    void SetData(const Ref<CollectionFishScrollModel>& model);
    void refreshUI();
    void OnClaimTap() { _model->fishItem.onClaimTap(this); }
    void OnFishTap() { _model->fishItem.onFishTap(this); }
    const Ref<Fish>& GetFishData() const { return _model->fishItem.fish; }

private:
    DESCRIBED;
    using Rewards = std::vector<Ref<FishStarRewardItem>>;

    void setRarity(RarityType rarity);
    void showRewards(const Rewards& rewards);
    const Event<>& stateOf(const FishCollection::FishStats& stat, const Rewards& rewards) const;

    // Each refresh raises one of these.
    Event<> isNotFoundEvent, isFoundEvent;
    Event<> reward1Ready, reward1Claimed, reward2Ready, reward2Claimed, reward3Ready, reward3Claimed;

    Event<> onHideTooltips;
    /// From 0, for common.
    Event<int> onRarity;
    Event<std::string> onRarityName;
    Handle<Label> fishName;
    Handle<UIStarLevelController> stars;
    Handle<Image> fishImage, caughtImage;
    /// A tile for each reward, and a label for the stars that it takes.
    std::vector<Handle<RewardItemController>> rewardItemControllers;
    std::vector<Handle<Label>> rewardStarFields;

    Ref<CollectionFishScrollModel> _model;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
};

/// Groups the cells of one line of a grid.
class CollectionFishRowController : public Component {
public:
    std::vector<Handle<CollectionFishController>> fishControllers;
};

} // namespace tidelark
