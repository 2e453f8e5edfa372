/*
 * Lets a purchase run only when the player can pay, and otherwise opens a modal that offers a way
 * to the store. The static attemptPurchase is the way in: it runs the caller's action, or packs
 * the price into SetupData and loads the scene. SetupAsync keeps that data, ShowAsync fills the
 * texts and the picture from it, and goToStore uses its currency to choose the store's section.
 */
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/common/purchase_setup.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_framework/sprites/ui_sprite_manager.h"

namespace tidelark {

DESCRIBE(UIInsufficientFundsController, UISimpleSceneController) {
    FIELDS(descriptionField, buttonField, currencyImageField);
    METHOD(goToStore);
    NEEDS(uiSpriteManager, userService, uiSceneManager);
}

namespace {

// A currency with no section of its own gives an empty optional, which goToStore passes on as it
// is.
std::optional<StoreSection> sectionSelling(CurrencyType currency) {
    if (currency == CurrencyType::Premium) return StoreSection::PREMIUM;
    if (currency == CurrencyType::Virtual) return StoreSection::COINS;
    return {};
}

} // namespace

Task<> UIInsufficientFundsController::attemptPurchase(Handle<UserServiceApi> userService,
                                                      CurrencyPrice currencyPriceNeeded,
                                                      Callback<Task<>()> purchaseAction, Callback<Task<>()> oocAction) {
    // The service is dereferenced at once, so the caller must pass a valid handle.
    if (!GameUIUtils::isCurrencyInNeed(*userService, currencyPriceNeeded)) {
        if (purchaseAction.callable()) co_await purchaseAction();
        co_return;
    }
    // Runs to its end before the modal starts to load, so a caller can tidy its own screen first.
    // An empty callback is skipped.
    if (oocAction.callable()) co_await oocAction();
    const auto setupData = makeRef<SetupData>();
    setupData->currencyPriceNeeded = currencyPriceNeeded;
    co_await SceneUtils::LoadSceneAsyncAndShow("ui_modal_insufficientFunds", setupData);
}

Task<> UIInsufficientFundsController::SetupAsync(Ref<ISetupData> setupData) {
    data = ConvertSetupData<SetupData>(setupData);
    return UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIInsufficientFundsController::ShowAsync() {
    // Without setup data the texts and the picture stay as the scene has them.
    if (data) {
        const CurrencyPrice& price = data->currencyPriceNeeded;
        const Replacement currency{"currency", GameUIUtils::getLocalizedCurrencyName(price.currency)};
        const Replacement amount{"amount",
                                 formatNumber(GameUIUtils::getCurrencyAmountNeeded(*userService, price), "N0")};
        descriptionField->setText(translate("store.ooc", {amount, currency}));
        buttonField->setText(translate("store.getMoreMessage", {currency}));
        currencyImageField->setSprite(uiSpriteManager->getSpriteByCurrencyType(price.currency));
    }
    return UISimpleSceneController::ShowAsync();
}

// Screens are told apart by the type of their setup data, and the first match wins. An empty
// handle means that no such question is open.
Handle<UISceneBase> UIInsufficientFundsController::storeQuestion() const {
    for (const auto& screen : uiSceneManager->loadedScenes())
        if (as<StoreConfirmPurchaseSetupData>(screen->SceneSetupData())) return screen;
    return {};
}

Task<> UIInsufficientFundsController::goToStore() {
    // Worked out before the dismissals, so that nothing after them reads this screen's members.
    // The question goes first, then this modal, and the store opens once both dismissals have
    // ended.
    const auto section = data ? sectionSelling(data->currencyPriceNeeded.currency) : std::nullopt;
    if (const auto confirmation = storeQuestion(); data && confirmation) co_await confirmation->DismissAsync();
    co_await DismissAsync();
    co_await navigation().gotoStore(section);
}

} // namespace tidelark
