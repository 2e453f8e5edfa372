// The page of a special offer: the offered item's texts, rewards and price, and a countdown to the end of the offer.
// While it looks for that end it brings the catalogue item's visibility and end up to date from the player's offer.
#pragma once

#include "core/startup/needs.h"
#include "engine/time/instant.h"
#include "screens/store/offers/motd_item_controller.h"

#include <optional>

namespace tidelark {

class FishServiceApi;
class RewardItemController;
class RewardServiceApi;
class StoreServiceApi;
struct StoreItemDefn;

class ContextualOfferItemController : public MotdItemController {
public:
    void setData(const Ref<MotdListItemViewModel>& model) override;
    bool buyNowButton() const override { return true; }
    /// The buy button.
    void onBuyNowPress();

    void onUpdate() override;

private:
    DESCRIBED;

    void setModalText(const std::string& storeItemId);
    void checkForTimer();
    void handlePeriodicPing() { updateTimer(); }
    void updateTimer();

    std::vector<Handle<RewardItemController>> rewardItemControllers;
    Event<int> turnWrennaOn;
    Event<> turnPromoBadgeOn;
    Event<bool> turnSubHeaderOn;
    Event<int> turnScrimOff;
    Handle<Label> headerUI, subheaderUI;
    std::vector<Handle<Label>> dialogUI;
    Handle<Label> badgeUI;
    std::optional<Instant> expirationTime;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
    Needs<StoreServiceApi> storeService;
    Ref<StoreItemDefn> storeItemDefn;
};

} // namespace tidelark
