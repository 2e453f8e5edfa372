/*
 * Holds the store catalogue, answers lookups in it and sends purchases to the server. New
 * catalogues come from the store topic, from purchase receipts and from sideband data; all of them
 * pass through adoptStoreItems, which rebuilds the list by type and then publishes. Sideband data
 * can also replace the player's own store object, which publishes the unchanged catalogue again.
 */
#include "services/progression/store/store_service.h"

#include "assets/asset_manager.h"
#include "connection/connection_service_api.h"
#include "engine/describe/enums.h"
#include "engine/strings/strings.h"
#include "services/player/sideband_data.h"
#include "services/progression/store/store_topic.h"

namespace tidelark {

StoreService::StoreService() {
    // The channel has to exist before the subscription below, because handleStoreItemsUpdated
    // publishes through it.
    _itemsChannel = eventHub().registerPublisher<StoreUserItemsUpdatedEvent>(
        this, [this] { return std::vector{StoreUserItemsUpdatedEvent{.storeItems = storeItems}}; });
    eventHub().registerPublisher<StoreUserDataUpdatedEvent>(this, [this]() -> std::vector<StoreUserDataUpdatedEvent> {
        if (!user()) return {};
        return {{.user = user()}};
    });
    getTopic<StoreTopic>()->initSubscription({this, &StoreService::handleStoreItemsUpdated});
}

Ref<StoreItemDefn> StoreService::getItemDefn(const std::string& storeItemId) const {
    return firstOrDefault(storeItems, [&](const auto& item) { return item->storeItemId == storeItemId; });
}

std::optional<StoreItems> StoreService::getItemsByStoreType(const std::string& storeType) const {
    // A type gets its list only when processStoreItems pushes an item into it, which is why a list
    // found here has at least one item.
    const auto* items = findValue(itemsByStoreType, storeType);
    return items ? std::optional(*items) : std::nullopt;
}

Task<> StoreService::prePurchaseItem(std::string itemId, Ref<PurchaseContext> purchaseContext) {
    return connectionService->runCommand<PrePurchaseItemCommand>({itemId, purchaseContext});
}

Task<StoreService::Receipt> StoreService::purchaseItem(std::string itemId, CurrencyType currency, float price,
                                                       std::string analyticsContext) {
    const auto receipt = co_await connectionService->runCommand<PurchaseItemCommand>(
        {itemId, toLower(enumName(currency)), price, analyticsContext});
    // A refusal may bring the catalogue that explains it.
    if (!receipt->storeItems.empty()) adoptStoreItems(receipt->storeItems);
    // An empty code means success. The throw comes last so that the catalogue in a refused receipt
    // is kept.
    if (!receipt->errorCode.empty()) throw StoreException::fromServerError(receipt->errorCode);
    co_return receipt;
}

Task<StoreService::Receipt> StoreService::purchaseItem(Ref<StoreItemDefn> storeItemDefn, CurrencyType currency,
                                                       float price, std::string analyticsContext) {
    // Awaited first: if sending the context fails, the exception leaves here and no purchase is
    // sent.
    if (storeItemDefn->purchaseContext)
        co_await prePurchaseItem(storeItemDefn->storeItemId, storeItemDefn->purchaseContext);
    const auto receipt = co_await purchaseItem(storeItemDefn->id, currency, price, analyticsContext);
    if (!receipt->storeItems.empty()) adoptStoreItems(receipt->storeItems);
    co_return receipt;
}

void StoreService::addForceShowHiddenListItem(const std::string& storeItemId) {
    if (!contains(forceShowHiddenListItems, storeItemId)) forceShowHiddenListItems.push_back(storeItemId);
}

void StoreService::deleteForceShowHiddenItem(const std::string& storeItemId) {
    std::erase(forceShowHiddenListItems, storeItemId);
}

void StoreService::handleStoreItemsUpdated(const StoreTopicData& data) {
    if (data.storeItems) adoptStoreItems(*data.storeItems);
}

void StoreService::handleSidebandData(const SidebandData& sideband) {
    // A whole store object takes precedence; updatedStoreItems is read only when none came.
    if (sideband.store) {
        user()->store = sideband.store;
        publishStoreItems();
    } else if (sideband.updatedStoreItems) {
        replaceStoreItems(sideband.updatedStoreItems->value);
    }
}

void StoreService::replaceStoreItems(const StoreItems& updatedItems) {
    // Works on a copy, so that the list and its index by type change together in adoptStoreItems.
    // The order stays and unknown ids are ignored: a catalogue of A, B, C with updates for B and D
    // becomes A, new B, C.
    StoreItems items = storeItems;
    for (const auto& updated : updatedItems) {
        const auto old =
            std::ranges::find(items, updated->storeItemId, [](const auto& item) { return item->storeItemId; });
        if (old != items.end()) *old = updated;
    }
    adoptStoreItems(items);
}

void StoreService::adoptStoreItems(const StoreItems& items) {
    processStoreItems(items);
    publishStoreItems();
}

void StoreService::processStoreItems(const StoreItems& items) {
    storeItems = items;
    itemsByStoreType.clear();
    for (const auto& item : storeItems) {
        itemsByStoreType[item->storeItemType].push_back(item);
        // Filled in because the prefetch below reads the image from it. The definition is shared,
        // so other holders see the new metadata too.
        if (!item->metadata) item->metadata = makeRef<StoreItemDefn::MetaData>();
        if (AssetManager::instanceValid()) AssetManager::instance()->prefetchTextureIfNeeded(item->metadata->image);
    }
}

void StoreService::publishStoreItems() {
    _itemsChannel.publishEvent({.storeItems = storeItems}).done();
}

} // namespace tidelark
