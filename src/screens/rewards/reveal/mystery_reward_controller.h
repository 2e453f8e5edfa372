// One item out of a case: a lure with its card, a rod, a boost or a currency. The template `case_item` is the usual
// look.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/cancellation.h"
#include "engine/scene/node.h"
#include "screens/common/ui_reward_description.h"

#include <variant>

namespace tidelark {

class AssetManager;
class DownloadAssetsController;
class FTUEManager;
class FishDataManager;
class FishServiceApi;
class Label;
class LureButtonController;
class Sprite;
class UISpriteManager;
class WebImage;
struct Fish;
struct UserLuresUpdatedEvent;

class MysteryRewardController : public Component {
public:
    using Item = std::variant<std::monostate, FishRewardPack, Ref<RewardedItem>>;

    /// Shows it by its first tag.
    void setData(const Ref<UIRewardDescription>& reward);
    /// A grant shows as its first currency.
    void setData(const Item& item);
    /// The last one given to the second `setData`.
    const Item& rewardItem() const { return _rewardItem; }

private:
    DESCRIBED;

    void reset();
    void setCurrency(CurrencyType currencyType, int64_t amount);
    void showFirstCurrency(const RewardedItem& grant);
    void showLure(const std::string& fishId);
    void showLurePacks(const std::vector<UIRewardDescription::LurePack>& packs);
    void showRodPack(const UIRewardDescription::RodPack& pack);
    void showRod(const UIRewardDescription::Rod& rod);
    Task<> showRodIcon(RodRewardPack rod, CancellationToken token);
    void showBoost(const OrderedMap<BoostType, int>& boosts);
    /// In place of the lure's card.
    WebImage& showImage();
    void refreshUpgradeable();
    void HandleLureUpdatedEvent(const UserLuresUpdatedEvent& event);

    Event<int> onItemCount;
    Event<bool> onLureUpgradeable;
    Handle<DownloadAssetsController> downloadAssetsController;
    Handle<Label> itemName;
    Handle<WebImage> itemImage;
    Handle<LureButtonController> lureItem;
    Handle<Node> rodLevelContainer;
    Handle<Label> rodLevel;

    Item _rewardItem;
    /// Set while a lure is shown.
    Ref<Fish> fish;
    /// Keeps a picture that arrives late off the next item.
    CancellationSource _picture;
    Needs<AssetManager> assetManager;
    Needs<FTUEManager> ftueManager;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
    Needs<UISpriteManager> uiSpriteManager;
};

} // namespace tidelark
