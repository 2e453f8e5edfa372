// What the lure picker and the upgrade modal write the same way.
#pragma once

#include "engine/strings/format.h"
#include "ui_framework/sprites/ui_sprite_manager.h"

namespace tidelark {

/// A coin, then the amount.
inline std::string coinPriceText(int coins) {
    return formatText("{0} {1:N0}", UISpriteManager::getSpriteFormatString(SpriteId::coins), coins);
}

} // namespace tidelark
