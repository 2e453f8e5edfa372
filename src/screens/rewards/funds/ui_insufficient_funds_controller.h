// The gate before every spend of coins or cash, and the modal that says what is missing.
// Interface: every spend goes through its gate.
//
//     co_await UIInsufficientFundsController::attemptPurchase(userService.get(), price, {this, &Wheel::spinNow});
#pragma once

#include "core/startup/needs.h"
#include "services/player/store/currency_price.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UISceneManager;
class UISpriteManager;
class Image;
class Label;
class UserServiceApi;

class UIInsufficientFundsController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        CurrencyPrice currencyPriceNeeded;
    };

    /// Awaits `purchaseAction` when the player can pay. Otherwise it awaits `oocAction`, and ends once the modal is up.
    static Task<> attemptPurchase(Handle<UserServiceApi> userService, CurrencyPrice currencyPriceNeeded,
                                  Callback<Task<>()> purchaseAction, Callback<Task<>()> oocAction = {});

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> goToStore();

private:
    DESCRIBED;

    /// The store's question before a purchase, known by what it was opened with.
    Handle<UISceneBase> storeQuestion() const;

    Handle<Label> descriptionField, buttonField;
    Handle<Image> currencyImageField;
    Ref<SetupData> data;
    Needs<UISpriteManager> uiSpriteManager;
    Needs<UserServiceApi> userService;
    Needs<UISceneManager> uiSceneManager;
};

} // namespace tidelark
