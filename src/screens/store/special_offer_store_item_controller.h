// The card of a special offer in the store: its texts, its picture or decoration, its countdown and its rewards.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "engine/time/instant.h"

namespace tidelark {

class FishServiceApi;
class LocManager;
class AnimationAudioPlayer;
class Label;
class RewardItemController;
class RewardServiceApi;
class WebImage;
struct StoreItemDefn;

// The owner fills the card with setItemDefn and calls cleanup when it lets the item go.
// StoreItemController does both for its special offer tile.
class SpecialOfferStoreItemController : public Component {
public:
    // The item must not be null, as it is dereferenced at once. Its metadata and expiry date may
    // be missing.
    void setItemDefn(const Ref<StoreItemDefn>& item);
    /// Ends the countdown.
    void cleanup();

    void onEnable() override;
    void onDisable() override;

private:
    DESCRIBED;

    void setTexts(const StoreItemDefn& item, const std::vector<Ref<struct UIRewardDescription>>& rewards);
    void updateTimer();

    std::vector<Handle<Node>> dynamicObjects;
    Handle<WebImage> urlImage;
    Handle<Label> salesBadgeUI;
    Handle<Node> salesBadgeUIObject;
    Handle<Label> headerUI;
    Handle<Label> subheaderUI;
    Handle<Node> subheaderUIObject;
    Handle<Node> rewardItemContainer;
    // The number of slots limits how many rewards the card can show.
    std::vector<Handle<RewardItemController>> rewardItems;
    Handle<Node> timerContainer;
    Handle<Label> timerField;
    // May be absent from a layout; when present, setItemDefn hides it.
    Handle<Label> slashedPriceLabel;
    Handle<AnimationAudioPlayer> animationAudioPlayer;
    Handle<Label> locationTitleField;
    Handle<Node> dynamicOfferBackground;

    // Has a meaning only after an item with an expiry date was set. updateTimer reads it without a
    // check.
    Instant expirationTime{};
    Needs<FishServiceApi> fishService;
    Needs<LocManager> locManager;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
