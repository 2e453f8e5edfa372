// The implementation of StoreServiceApi.
#pragma once

#include "services/progression/progression_service.h"
#include "services/progression/store/store_service_api.h"

namespace tidelark {

struct StoreTopicData;

// Change the catalogue only through processStoreItems, which replaces storeItems and
// itemsByStoreType together and keeps them in step.
class StoreService : public ProgressionService, public StoreServiceApi {
public:
    StoreService();

    Ref<StoreItemDefn> getItemDefn(const std::string& storeItemId) const override;
    std::optional<StoreItems> getItemsByStoreType(const std::string& storeType) const override;
    // Refers to the live list. Its elements are replaced when the next catalogue is adopted, so
    // copy it before holding it across an await.
    const StoreItems& getStoreItems() const override { return storeItems; }

    Task<> prePurchaseItem(std::string itemId, Ref<PurchaseContext> purchaseContext) override;
    Task<Receipt> purchaseItem(std::string itemId, CurrencyType currency, float price,
                               std::string analyticsContext) override;
    Task<Receipt> purchaseItem(Ref<StoreItemDefn> storeItemDefn, CurrencyType currency, float price,
                               std::string analyticsContext) override;

    void addForceShowHiddenListItem(const std::string& storeItemId) override;
    const std::vector<std::string>& getForceShowHiddenListItems() const override { return forceShowHiddenListItems; }
    void deleteForceShowHiddenItem(const std::string& storeItemId) override;

private:
    void handleStoreItemsUpdated(const StoreTopicData& data);
    void handleSidebandData(const SidebandData& sideband) override;
    void replaceStoreItems(const StoreItems& updatedItems);
    // Takes a whole catalogue; items that are not in it are gone afterwards. For a partial update
    // use replaceStoreItems.
    void adoptStoreItems(const StoreItems& items);
    void processStoreItems(const StoreItems& items);
    void publishStoreItems();

    StoreItems storeItems;
    // Holds the same definitions as storeItems, grouped by storeItemType and in catalogue order.
    OrderedMap<std::string, StoreItems> itemsByStoreType;
    // Store item ids without duplicates, in the order they were added. A new catalogue leaves them
    // alone.
    std::vector<std::string> forceShowHiddenListItems;
    EventHubChannel<StoreUserItemsUpdatedEvent> _itemsChannel;
};

} // namespace tidelark
