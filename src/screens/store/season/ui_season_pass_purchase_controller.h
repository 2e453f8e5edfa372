// The modal that sells the season's pass, alone or in a bundle with some stages.
#pragma once

#include "core/startup/needs.h"
#include "services/progression/seasons/reward_season_user_data.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FatalMessageManager;
class Label;
class RewardSeasonServiceApi;
class RewardServiceApi;
class StoreServiceApi;
class WebImage;
struct StoreItemDefn;

class UISeasonPassPurchaseController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        explicit SetupData(Ref<RewardSeasonUserData> rewardSeasonUserData)
            : rewardSeasonUserData(std::move(rewardSeasonUserData)) {}
        Ref<RewardSeasonUserData> rewardSeasonUserData;
    };

    /// Opens it, unless there is no season to buy the pass of or the pass is already bought; then it says so, unless
    /// `fatalMessages` is handling a fatal error. Ends once the screen is up.
    static Task<> open(Ref<RewardSeasonUserData> rewardSeasonUserData, Handle<FatalMessageManager> fatalMessages);

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    void Dismiss() override;

    void onPurchase();
    void onBundlePurchase();

private:
    DESCRIBED;

    Task<> onPurchaseConfirmed(Ref<StoreItemDefn> item);
    void onTick();
    Ref<RewardSeasonConfig> activeConfig() const;

    Event<> onBundleAvailable, onBundleUnavailable, onPurchasedPass;
    Handle<WebImage> backgroundImage, backgroundLogoImage, logoImage;
    Handle<Label> pinBagPerkDescriptionLabel;
    Handle<Label> bagOpenPerkDescriptionLabel;
    Handle<Label> bundleTitleLabel, bundleDescriptionLabel, rankBoostText;
    Handle<Label> standardButtonPriceLabel, bundledButtonPriceLabel;
    Ref<SetupData> setupData;
    Ref<RewardSeasonUserData> rewardSeasonUserData;
    std::vector<Promise<>> imageLoadingTasks;
    std::string purchaseLockKey = "PURCHASE_LOCK";
    Needs<FatalMessageManager> fatalMessageManager;
    Needs<RewardSeasonServiceApi> rewardSeasonService;
    Needs<RewardServiceApi> rewardService;
    Needs<StoreServiceApi> storeService;
};

} // namespace tidelark
