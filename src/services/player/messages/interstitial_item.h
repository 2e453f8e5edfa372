// Full-screen store pop-ups, made from the offer of a message of the day.
#pragma once

#include "engine/object/containers.h"
#include "engine/time/instant.h"

#include <optional>

namespace tidelark {

// The kind of pop-up is carried by the derived type alone, and the virtual destructor lets a base
// reference be cast down to it.
struct InterstitialItem {
    // Stamped into version by MOTDMessageItem::buildInterstitial, so an item built there has 1,
    // while one made by hand keeps 0.
    static constexpr int supportedVersion = 1;

    virtual ~InterstitialItem() = default;

    std::string interstitialId;
    /// May hold a {lang} placeholder.
    std::string imageUrl;
    int order = 0;
    int version = 0;
    std::string description;
    OrderedSet<std::string> storeItemIds;

    std::string localizedDescription() const;
    bool hasImage() const { return !imageUrl.empty(); }
    std::string getLocalizedImageUrl(const std::string& language) const;
    std::string localizedImageUrl() const;
    std::string englishImageUrl() const;
};

struct PurchaseableInterstitialItem : InterstitialItem {
    // The front entry of storeItemIds, or empty when the offer lists none.
    std::string storeItemId;
    std::optional<Instant> expirationTime;
};

struct BuyNowInterstitialItem : PurchaseableInterstitialItem {};

struct GotoStoreInterstitialItem : PurchaseableInterstitialItem {
    // Raw modalButtonText of the message, not yet localized.
    std::string buttonText;

    std::string localizedButtonText() const;
};

} // namespace tidelark
