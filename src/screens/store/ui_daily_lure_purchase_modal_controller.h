// Buys one of the day's lures at a time, up to the day's limit for its rarity.
#pragma once

#include "core/startup/needs.h"
#include "services/player/store/store_item_defn.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class BelSlider;
class FatalMessageManager;
class FishServiceApi;
class Label;
class StoreItemController;
class StoreServiceApi;
class UserServiceApi;
struct User;

class UIDailyLurePurchaseModalController : public UISimpleSceneController {
public:
    struct LoadData : ISetupData {
        explicit LoadData(Ref<DailyLureStoreItemDefn> item) : dailyLureStoreItem(std::move(item)) {}
        Ref<DailyLureStoreItemDefn> dailyLureStoreItem;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> DismissAsync() override;
    void refreshUI();
    /// The purchase button.
    Task<> onPurchasePressed();

    void onStart() override;

private:
    /// Once, at the start or the set-up, whichever comes first.
    void watchTheUser();
    DESCRIBED;

    Task<> purchase(Ref<DailyLureStoreItemDefn> item, CurrencyPrice price);

    Event<> OnPurchaseAllowed, OnRefreshUI, OnDailyLimitReached;
    Handle<StoreItemController> lureStoreItemController;
    Handle<Label> purchaseButtonCostText;
    Handle<BelSlider> purchaseLimitSlider;
    Handle<Label> currentAmountText, maxAmountText;

    Ref<DailyLureStoreItemDefn> dailyLureStoreItem;
    Ref<User> user;
    bool _watchingTheUser = false;
    bool initialized = false;
    Needs<FatalMessageManager> fatalMessageManager;
    Needs<FishServiceApi> fishService;
    Needs<StoreServiceApi> storeService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
