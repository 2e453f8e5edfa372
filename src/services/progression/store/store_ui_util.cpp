/*
 * Builds the price texts for store buttons by joining a number with a sprite tag for its currency.
 * getSpriteByCurrencyType is the one table of sprite names, and the other methods go through it.
 */
#include "services/progression/store/store_ui_util.h"

#include "core/localization/translate.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"

namespace tidelark {

namespace {

std::string spriteTag(const std::string& sprite, bool isDisabled) {
    // A disabled currencyVirtual, for example, uses the sprite named currencyVirtual_disabled.
    return fmt::format("<sprite name=\"{}{}\">", sprite, isDisabled ? "_disabled" : "");
}

std::string costText(const CurrencyPrice& cost) {
    // Zero and below show the translated word for free in capitals, with no number or currency.
    if (cost.price <= 0) return toUpper(translate("bagType.free"));
    const auto number = formatNumber(cost.price, "N0");
    const auto tag = StoreUIUtil::getSpriteTagByCurrencyType(cost.currency);
    // A currency without a sprite leaves the number alone, with no trailing space.
    return tag.empty() ? number : number + " " + tag;
}

} // namespace

std::string StoreUIUtil::getSpriteByCurrencyType(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Premium: return "currencyPremiumColor";
    case CurrencyType::Virtual: return "currencyVirtual";
    case CurrencyType::TicketsH2H: return "sponsor_h2h";
    case CurrencyType::TicketsBattle: return "sponsor_royale";
    case CurrencyType::TicketsTournament: return "sponsor_tournament";
    default: return {};
    }
}

std::string StoreUIUtil::getSpriteTagByCurrencyType(CurrencyType currencyType, bool isDisabled) {
    const auto sprite = getSpriteByCurrencyType(currencyType);
    return sprite.empty() ? "" : spriteTag(sprite, isDisabled);
}

std::string StoreUIUtil::getCurrencyPriceButtonText(const CurrencyPrice& currencyPrice, bool isDisabled) {
    // Unlike costText, this writes the price as it is: 0 stays a number.
    return fmt::format("{} {}", currencyPrice.price,
                       spriteTag(getSpriteByCurrencyType(currencyPrice.currency), isDisabled));
}

std::string StoreUIUtil::getStoreItemButtonText(const StoreItemDefn& storeItem) {
    std::string text;
    // An item without costs gives an empty text.
    for (const auto& cost : storeItem.costs) text += costText(cost);
    return text;
}

} // namespace tidelark
