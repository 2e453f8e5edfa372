// One tile of the store. It shows an item, its price and its limits, and tells its owner of presses; it buys nothing.
#pragma once

#include "core/startup/needs.h"
#include "ui_toolkit/collections/optimized_scene_node_data_set.h"

namespace tidelark {

class BelButton;
class FishServiceApi;
class LureButtonController;
class RectTransform;
class SpecialOfferStoreItemController;
class StoreBoostsPackController;
class StoreCurrencyController;
class StoreLurePackController;
class StoreRodPackController;
class UserServiceApi;
// Declared ahead because the two types need each other: the controller's base class names
// StoreItemData, while StoreItemData has a member of type StoreItemController::PressHandler, so
// its definition has to come after the class.
struct StoreItemData;
struct StoreItemDefn;
struct User;

class StoreItemController : public Component, public IOptimizedSceneNode<Ref<StoreItemData>> {
public:
    using Data = StoreItemData;
    using PressHandler = Action<const Ref<StoreItemDefn>&, const Handle<RectTransform>&>;

    /// With the item and the pressed button.
    using StoreItemPressEvent = Signal<Ref<StoreItemDefn>, Handle<RectTransform>>;
    // Carries the same pair of arguments as PressHandler, so a press can be passed on to
    // StoreItemData::buyAction unchanged.
    StoreItemPressEvent OnBuyButtonPress;
    Signal<Ref<StoreItemDefn>> onChangeLocationPress;

    void setData(const Ref<StoreItemData>& data) override;
    void setItemDefn(const Ref<StoreItemDefn>& item);
    void cleanup() override;
    // Gives a reference to the tile's own Ref, so a caller that keeps the item beyond the tile's
    // next change must copy it.
    const Ref<StoreItemDefn>& storeItemDefn() const { return _storeItemDefn; }

    void onCreate() override;
    void onDestroy() override;

private:
    DESCRIBED;

    void wireButtons();
    void showLimitReached(const std::string& key);
    void showLocationPackLimitReached();

    // rodPack and lurePack derive from StorePackController and so offer setPurchaseLimit();
    // boostsPack and currencyItem derive straight from Component and have no such call.
    Handle<LureButtonController> lureItem;
    Handle<StoreRodPackController> rodPack;
    Handle<StoreLurePackController> lurePack;
    Handle<StoreCurrencyController> currencyItem;
    Handle<StoreBoostsPackController> boostsPack;
    Handle<SpecialOfferStoreItemController> specialOfferItem;
    Handle<BelButton> infoButton, buyButton, changeLocationButton;
    Handle<class Label> buyButtonText;
    Event<> onBuyButtonGrey, onBuyButtonBlue;

    Ref<StoreItemDefn> _storeItemDefn;
    bool hidePurchaseLimit = false;
    Ref<User> user;
    Needs<FishServiceApi> fishService;
    Needs<UserServiceApi> userService;
};

/// One listed item, with what its tile's presses do.
struct StoreItemData {
    explicit StoreItemData(Ref<StoreItemDefn> storeItemDefn) : storeItemDefn(std::move(storeItemDefn)) {}

    // The Ref is fixed at construction, but the definition behind it can still change: a purchase
    // may write a purchase context into the item.
    const Ref<StoreItemDefn> storeItemDefn;
    StoreItemController::PressHandler buyAction;
    Action<const Ref<StoreItemDefn>&> locationChangePressed;
    bool hidePurchaseLimit = false;
};

} // namespace tidelark
