// One offer of the store: its price, rewards, limit and display data, and a timed sale that may change them.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/date_time.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/store/currency_price.h"

#include <optional>

namespace tidelark {

struct SaleItemDefn {
    int percentOff = 0;
    int percentMore = 0;
    std::optional<Instant> startTime;
    std::optional<Instant> endTime;

    bool isInForce() const;
};

struct PurchaseContext {
    OrderedMap<std::string, std::string> context;
};

struct StoreItemDefn {
    struct ContextBasedItem {
        BagType bagType{};
        std::string type;
    };

    struct MetaData {
        struct ItemInfo {
            std::string image;
        };

        std::string title;
        /// One for each reward id.
        std::vector<ItemInfo> items;
        std::string confirmImage;
        std::string image;
        bool hidden = false;
        int priority = 0;
        bool showLocationTitle = false;
        /// `hidden` as the server sent it; screens change the other.
        bool origHidden = false;
    };

    virtual ~StoreItemDefn() = default;

    std::string id;
    std::string storeItemId;
    std::string storeItemType;
    std::vector<CurrencyPrice> _preSaleCosts;
    std::vector<std::string> rewardIds;
    /// How often each reward is granted. Empty means once each.
    std::vector<int> multipliers;
    std::optional<std::vector<ContextBasedItem>> contextBasedItems;
    Ref<MetaData> metadata;
    std::optional<OffsetDateTime> expirationDT;
    int purchaseLimit = 0;
    Ref<SaleItemDefn> saleItem;

    /// The prices in force at the last `applySaleData`.
    std::vector<CurrencyPrice> costs;
    bool hasDiscountedCost = false;
    bool hasAdditionalReward = false;
    /// Set by the screen that offers the item, and sent with the purchase.
    Ref<PurchaseContext> purchaseContext;

    bool hasSaleData() const { return hasDiscountedCost || hasAdditionalReward; }
    float firstPrice() const { return costs.empty() ? 0 : costs.front().price; }
    /// The key under which purchases count against the limit.
    virtual std::string getPurchaseLimitItemId() const { return storeItemId; }
    /// Applies the sale as it stands now. Screens call it each time they show the item.
    void applySaleData();

private:
    DESCRIBED;
    void afterRead();
};

struct DailyLureStoreItemDefn : StoreItemDefn {
    std::string fishId;
    RarityType rarity{};

    std::string getPurchaseLimitItemId() const override { return fishId; }
};

/// All items of one tag share a purchase limit.
struct ResettableLimitStoreItemDefn : StoreItemDefn {
    std::string tag;
    int tagPurchaseLimit = 0;
};

struct BagTypeUtil {
    static std::string getBagTypeDisplayName(BagType bagType);
};

} // namespace tidelark
