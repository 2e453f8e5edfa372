/*
 * Describes the interstitials for serialization and picks their texts and image addresses by
 * language. The description is stored as JSON holding the translations, while imageUrl is a
 * template into which a language code is put.
 */
#include "services/player/messages/interstitial_item.h"

#include "core/localization/loc_manager.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(InterstitialItem) {
    POLYMORPHIC("type");
    FIELDS(interstitialId, imageUrl, order, version, description);
}

DESCRIBE(PurchaseableInterstitialItem, InterstitialItem) {
    FIELDS(storeItemId, expirationTime);
}

DESCRIBE(BuyNowInterstitialItem, PurchaseableInterstitialItem) {}
DESCRIBE(GotoStoreInterstitialItem, PurchaseableInterstitialItem) {}

std::string InterstitialItem::localizedDescription() const {
    return LocManager::instance()->getStringFromJson(description);
}

// Fills the "lang" placeholder of the template; both image getters below go through here and
// differ in the code they pass.
std::string InterstitialItem::getLocalizedImageUrl(const std::string& language) const {
    return LocManager::applyReplacements(imageUrl, {{"lang", language}});
}

std::string InterstitialItem::localizedImageUrl() const {
    return getLocalizedImageUrl(LocManager::instance()->currentLanguage());
}

// Finds the entry by its systemLanguage but inserts its code, since the two can differ. Without an
// English entry, a default one supplies the code.
std::string InterstitialItem::englishImageUrl() const {
    const auto isEnglish = [](const auto& language) { return language.systemLanguage == "en"; };
    return getLocalizedImageUrl(firstOrDefault(LocManager::instance()->supportedLanguages(), isEnglish).code);
}

std::string GotoStoreInterstitialItem::localizedButtonText() const {
    return LocManager::instance()->getStringFromJson(buttonText);
}

} // namespace tidelark
