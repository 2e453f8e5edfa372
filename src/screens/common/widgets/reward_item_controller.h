// The standard reward tile: one icon, a name and an amount. The template `reward_tile` is the usual look.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/cancellation.h"
#include "screens/common/ui_reward_description.h"
#include "ui_toolkit/collections/optimized_scene_node_data_set.h"

namespace tidelark {

class AssetManager;
class CanvasGroup;
class FishServiceApi;
class Image;
class Label;
class LureButtonController;
class RectTransform;
class Sprite;
class TweenGlyphNumericalValue;
class UISpriteManager;
class WebImage;

class RewardItemController : public Component, public IOptimizedSceneNode<Ref<UIRewardDescription>> {
public:
    /// Shows it by its highest tag. None, or one without tags, blanks the icon and the amount.
    void setData(const Ref<UIRewardDescription>& rewardDescription) override;
    /// This and the next show the first currency only, and leave `rewardDescription` as it is.
    void setData(const Ref<RewardItem>& rewardItem);
    void setData(const Ref<RewardInstance>& rewardInstance);
    void setPremiumReward(int64_t amount);
    void setCoinReward(int64_t amount);
    void setRewardSeasonPointsReward(int64_t amount);
    void setTicketH2HReward(int amount);

    /// Explains cash and single boosts.
    void onTooltip();
    /// Opens the details of a case, or of anything else.
    void onPress();
    /// Drops a picture that is still loading.
    void cleanup() override;

    /// Where coins and cash fly from.
    Handle<RectTransform> itemImageRect() const;
    const Ref<UIRewardDescription>& rewardDescription() const { return _rewardDescription; }

    void onCreate() override;

private:
    DESCRIBED;

    struct Caption {
        std::string name;
        int64_t amount = 0;
    };

    void reset();
    Caption showPicture(const UIRewardDescription& reward);
    Caption showLures(const UIRewardDescription& reward);
    Caption showLurePack(const UIRewardDescription& reward);
    Caption showRodPack(const UIRewardDescription& reward);
    Caption showRod(const UIRewardDescription::Rod& rod);
    Caption showBoosts(const UIRewardDescription& reward);
    Caption showIcon(const Ref<Sprite>& icon, std::string name, int64_t amount);
    void showCaption(const Caption& caption);
    void showLureButton(bool shown);
    void showLocation(const Ref<FishingLocation>& location, bool named);
    void loadPackImage(std::string path);
    void showCurrency(CurrencyType type, int64_t amount);
    void showFirstCurrency(int64_t premium, int64_t coins, int seasonPoints);
    void showTooltip(const std::string& titleKey, const std::string& bodyKey);

    Event<> onToolTipEnabled;
    Event<std::string> onToolTipTitleLoc, onToolTipBodyLoc;
    Handle<Label> itemNameField;
    /// The only part that a template must have. Packs need a WebImage beside it.
    Handle<Image> currencyImage;
    Handle<TweenGlyphNumericalValue> itemAmountFieldAnimated;
    Handle<Label> itemAmountField;
    Handle<Node> qtyContainer;
    /// Hidden while the lure button takes its place.
    Handle<Node> mainContainer;
    Handle<Label> description;
    Handle<Label> locationNameField;
    Handle<WebImage> locationImage;
    /// The tag is shown with a location's name, and hidden again when the tile is reused.
    Event<> enableLocationTag, disableLocationTag, enableLocationImage;
    Handle<Node> rodLevelContainer;
    Handle<Label> rodLevel;
    Handle<LureButtonController> lureButton;

    Ref<UIRewardDescription> _rewardDescription;
    Handle<CanvasGroup> canvasGroup;
    std::optional<CancellationSource> cancellationToken;
    bool _showsLureButton = false;
    Needs<AssetManager> assetManager;
    Needs<FishServiceApi> fishService;
    Needs<UISpriteManager> uiSpriteManager;
};

} // namespace tidelark
