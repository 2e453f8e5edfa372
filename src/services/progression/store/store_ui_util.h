// The price texts of store buttons, with the currency as a sprite in the text.
#pragma once

#include "services/player/store/store_item_defn.h"

namespace tidelark {

struct StoreUIUtil {
    /// Empty for a currency that has no sprite.
    static std::string getSpriteByCurrencyType(CurrencyType currency);
    static std::string getSpriteTagByCurrencyType(CurrencyType currencyType, bool isDisabled = false);
    static std::string getCurrencyPriceButtonText(const CurrencyPrice& currencyPrice, bool isDisabled = false);
    /// Every price of the item, one after the other.
    static std::string getStoreItemButtonText(const StoreItemDefn& storeItem);
};

} // namespace tidelark
