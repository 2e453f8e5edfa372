// A link that opens the game at some place, such as "tidelark://store/coins?rid=AB12". It may name who shared it.
#pragma once

#include "engine/object/object.h"

#include <string_view>
#include <vector>

namespace tidelark {

/// The words that the game's links use.
struct DeepLinkDetails {
    static constexpr const char* MAIN_MENU = "mainmenu";
    static constexpr const char* STORE = "store";
    static constexpr const char* STORE_DEALS = "deals";
    static constexpr const char* STORE_CASH = "cash";
    static constexpr const char* STORE_COINS = "coins";
    static constexpr const char* STORE_PINS = "pins";
    static constexpr const char* STORE_PASS = "vantor_pass";
    static constexpr const char* REWARDS = "rewards";
};

struct DeepLinkDescription {
    /// In a wrapped link, stands in front of the game's own part.
    static constexpr std::string_view bel_deep_link_param = "bel_deep_link";

    /// Empty when the text is no link. Never throws.
    static Ref<DeepLinkDescription> fromDeepLinkString(std::string_view text);

    /// The first segment of the path: what to open.
    std::string command;
    /// The further segments.
    std::vector<std::string> parameters;
    std::string referrerId;
    /// How far navigation has followed the link.
    int level = 0;

    int incrementLevel() { return ++level; }
    bool matchesCommand(std::string_view other) const { return command == other; }
    bool operator==(const DeepLinkDescription& other) const { return command == other.command; }
    /// "store/coins"
    std::string toString() const;
};

} // namespace tidelark
