// The bodies of store tiles by kind: rod packs, lure packs, boost packs, and currency packs with everything else.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class AssetManager;
class FishServiceApi;
class UISpriteManager;
class RewardServiceApi;
class Image;
class Label;
class WebImage;
struct StoreItemDefn;

/// Rod packs and lure packs, plain or bound to a location.
class StorePackController : public Component {
public:
    void setPurchaseLimit(int current, int max);
    virtual void setItemDefn(const Ref<StoreItemDefn>& item) = 0;

protected:
    /// The id without its last dotted part, for a pack that is bound to a location.
    static std::string nameKeyOf(const StoreItemDefn& item, std::string_view locationType);
    void showLocation(const struct FishingLocation* location);

    Handle<Label> itemNameField, locationNameField, purchaseLimitField;
    Handle<WebImage> itemImage, locationImage;
    Event<> onPurchaseLimit, onPurchaseLimitReached, onNoPurchaseLimit;
    /// What the pack's description is read from.
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;

private:
    DESCRIBED;
};

class StoreRodPackController : public StorePackController {
public:
    void setItemDefn(const Ref<StoreItemDefn>& item) override;

private:
    DESCRIBED;
};

class StoreLurePackController : public StorePackController {
public:
    void setItemDefn(const Ref<StoreItemDefn>& item) override;

private:
    DESCRIBED;
};

class StoreBoostsPackController : public Component {
public:
    void setItemDefn(const Ref<StoreItemDefn>& item);

private:
    DESCRIBED;

    Handle<Label> titleField, qtyField;
    Handle<WebImage> itemImage;
    Handle<Node> qtyContainer;
    Needs<RewardServiceApi> rewardService;
    Needs<UISpriteManager> uiSpriteManager;
};

class StoreCurrencyController : public Component {
public:
    void setItemDefn(const Ref<StoreItemDefn>& item);

private:
    DESCRIBED;

    Handle<Label> itemAmountField;
    Handle<Image> currencyImage;
    Needs<AssetManager> assetManager;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
