// One milestone of a star road: the way to it, its reward, and the button that claims it.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/node.h"
#include "screens/common/widgets/star_road_rows.h"

namespace tidelark {

class BelSlider;
class CollectionsManager;
class CurrencyUpdateManager;
class FishServiceApi;
class FishingGameManager;
class Label;
class RewardServiceApi;
class TournamentRewardItems;
class UIStarLevelController;

/// The tiles of a milestone's reward.
class LocationRewardController : public Component {
public:
    void SetData(const Ref<LocationStarRewardItem>& item);
    void refreshUI();
    const Ref<LocationStarRewardItem>& GetRewardData() const { return rewards; }

private:
    DESCRIBED;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;

    Handle<TournamentRewardItems> rewardItems;
    Ref<LocationStarRewardItem> rewards;
};

class CollectionsMilestoneController : public Component {
public:
    void setData(const Ref<LocationRewardScrollModel>& model);
    void refreshUI();
    /// Moves the bar on by the stars that the catch added. Ends at once when there are none.
    Task<> handleAnimateStars();
    void onClaimRewards();

    void onDestroy() override { cleanup(); }

private:
    DESCRIBED;

    void cleanup();
    bool inDuel() const;
    void showNewStars();
    void showState();
    /// `stars`, kept within this milestone's stretch.
    float progressAt(int stars) const;

    Event<> OnNotCollected, OnReadyToCollect, OnCollected;
    Handle<Label> starTagField, starsNeededField;
    Handle<BelSlider> progressSlider;
    /// A place for each star of the stretch, and in it the marker of a star that the catch added.
    std::vector<Handle<Node>> starSlots, newStars;
    Handle<CurrencyUpdateManager> starAnimations;
    Handle<LocationRewardController> locationRewardController;
    Handle<UIStarLevelController> starController;

    Ref<LocationRewardScrollModel> data;
    ScopedConnection _roadUpdates;
    Needs<CollectionsManager> collectionsManager;
    Needs<FishingGameManager> fishingGameManager;
};

} // namespace tidelark
