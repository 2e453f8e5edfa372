// The store's catalogue, and purchases with the game's own currencies.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/progression/store/store_commands.h"
#include "services/progression/store/store_exception.h"

namespace tidelark {

struct User;

using StoreItems = std::vector<Ref<StoreItemDefn>>;

/// The values of StoreItemDefn::storeItemType.
struct StoreItemType {
    static constexpr auto PREMIUM_PACK = "premiumPack";
    static constexpr auto VIRTUAL_PACK = "virtualPack";
    static constexpr auto BOOST_PACK = "boostPack";
    static constexpr auto LURE_PACK = "lurePack";
    static constexpr auto LOCATION_LURE_PACK = "locationLurePack";
    static constexpr auto ROD_PACK = "rodPack";
    static constexpr auto LOCATION_ROD_PACK = "locationRodPack";
    static constexpr auto DAILY_LURE = "dailyLure";
    static constexpr auto SPECIAL_OFFER = "specialOffer";
    static constexpr auto REWARD_SEASON = "rewardSeason";
};

/// The catalogue or the player's store data has changed. A new subscriber gets one, even before the first catalogue.
struct StoreUserItemsUpdatedEvent : EventHubEvent {
    StoreItems storeItems;
};

/// Only ever given to a new subscriber, once there is a player.
struct StoreUserDataUpdatedEvent : EventHubEvent {
    Ref<User> user;
};

class StoreServiceApi {
public:
    using Receipt = Ref<PurchaseItemCommand::Result>;

    virtual ~StoreServiceApi() = default;

    virtual Ref<StoreItemDefn> getItemDefn(const std::string& storeItemId) const = 0;
    /// Never an empty list.
    virtual std::optional<StoreItems> getItemsByStoreType(const std::string& storeType) const = 0;
    virtual const StoreItems& getStoreItems() const = 0;

    virtual Task<> prePurchaseItem(std::string itemId, Ref<PurchaseContext> purchaseContext) = 0;
    /// `itemId` is a definition's `id`. A refusal rejects with a StoreException.
    virtual Task<Receipt> purchaseItem(std::string itemId, CurrencyType currency, float price,
                                       std::string analyticsContext) = 0;
    /// Sends the item's purchase context first, if it has one.
    virtual Task<Receipt> purchaseItem(Ref<StoreItemDefn> storeItemDefn, CurrencyType currency, float price,
                                       std::string analyticsContext) = 0;

    // Items to be shown although they are marked hidden.
    virtual void addForceShowHiddenListItem(const std::string& storeItemId) = 0;
    virtual const std::vector<std::string>& getForceShowHiddenListItems() const = 0;
    virtual void deleteForceShowHiddenItem(const std::string& storeItemId) = 0;
};

} // namespace tidelark
