// What a lure, rod or boost pack holds; from the store also with its price and a purchase button.
#pragma once

#include "core/startup/needs.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/store/store_confirm_purchase_controller.h"
#include "services/player/rewards/pack_items_preview.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class Label;
class UserServiceApi;
class WebImage;

/// A guaranteed rarity of a lure pack.
class PhantomLureController : public Component {
public:
    void setData(RarityType rarity, int minimum);

private:
    DESCRIBED;

    Event<int> onRarity;
    Handle<Label> amountField, rarityText;
};

/// The rods of one level in a rod pack.
class PhantomRodController : public Component {
public:
    void setData(int level, int amount);
    // Unpacks the pair for the overload above, so both show a level in the same way.
    void setData(const PackItemsPreview::RodPackItem::WeightInfo& weight) { setData(weight.level, weight.amount); }

private:
    DESCRIBED;

    Event<int> onRarity;
    Handle<Label> rodLevelField, amountField;
};

// Serves three pack kinds with one class: each kind has its own group of fields, and only the
// group that matches rewardType is filled, while title and location are shared.
class UITackleBoxInfo : public UISimpleSceneController {
public:
    using SetupData = TackleBoxInfoSetupData;

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    /// The purchase button.
    Task<> onPurchase();

private:
    DESCRIBED;
    Needs<UserServiceApi> userService;

    // Closes the screen whether or not the purchase succeeds, then passes on its error.
    Task<> purchaseAndClose(Ref<StoreConfirmPurchaseSetupData> data);
    // The three fillers need a rewardDescription; SetupAsync calls one only after its type has
    // matched.
    void setLurePack();
    void setRodPack();
    void setBoosts();
    // A null location changes nothing.
    void setLocation(const Ref<FishingLocation>& location);

    // One of the two is fired for a lure or rod pack, before the base class shows the screen.
    struct LocationEvents {
        Event<> onLocation, onNoLocation;
    } locationEvents;
    // The names combine two facts: whether the pack guarantees rarities and whether the reward
    // includes coins.
    struct LureBoxEvents {
        Event<> guaranteedAndCoins, guaranteedNoCoins, noGuaranteedCoins, nothingGuaranteed;
    } lureBoxEvents;
    struct PurchaseButtonEvents {
        Event<> onPurchase, onNoPurchase;
    } purchaseButtonEvents;
    Handle<Label> titleField, costField, locationNameField;
    Handle<WebImage> locationArt;
    Handle<Label> boostSpeedAmountField, boostChanceAmountField, boostLuckAmountField, boostWeightAmountField,
        boostSonarAmountField, boostMultiHookAmountField;
    Handle<WebImage> bostPackArt;
    // The slots of the template. Their number caps how many rarities can be shown.
    std::vector<Handle<PhantomLureController>> phantomLures;
    Handle<Label> lurePackCoins, growlAmount;
    Handle<WebImage> lurePackArt;
    std::vector<Handle<PhantomRodController>> phantomRods;
    Handle<Label> rodPackCoins, rodPackCash, rodGrowlAmount;
    Handle<WebImage> rodPackArt;

    // Null when the setup data was missing or of another type.
    Ref<UIRewardDescription> rewardDescription;
    Ref<SetupData> loadData;
    std::optional<RewardTypes> rewardType;
};

} // namespace tidelark
