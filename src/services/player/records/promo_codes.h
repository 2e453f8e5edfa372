// Promo codes: their rules, the outcome of redeeming one, and those the player has claimed.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"
#include "engine/time/period.h"

#include <optional>

namespace tidelark {

// Held only through Ref here, so the name is enough.
struct RewardedItem;

struct PromoCodeEntry {
    std::string codeId;
    Instant lastClaimed;
    int totalClaims = 0;
};

struct PromoCodeUserData {
    /// By code id.
    OrderedMap<std::string, Ref<PromoCodeEntry>> claimHistory;
};

struct PromoCodeConfig {
    struct ChannelConfig {
        std::vector<std::string> platforms;
    };

    // Each limit is optional, which keeps an absent limit distinct from one of zero.
    struct RedemptionRules {
        std::optional<int> maxUses;
        std::optional<Period> maxAccountAge;
        std::optional<Period> cooldownTime;
    };

    struct RewardTier {
        // Absent is different from 0: a tier may state no number at all.
        std::optional<int> numAvailable;
    };

    std::string id;
    std::string categoryId;
    // This and redemptionRules are references that start null, so test them before use. The tiers
    // below are held by value.
    Ref<ChannelConfig> channelConfig;
    Ref<RedemptionRules> redemptionRules;
    std::vector<RewardTier> rewardTiers;
};

struct PromoCodeRedeemResult {
    enum class ResultCode { NONE };

    std::vector<Ref<RewardedItem>> rewardedItems;
    // Starts at 0, which is also the first position in a list, so the value alone does not show
    // that a tier was chosen.
    int rewardTierIndex = 0;
    std::vector<PromoCodeConfig::RewardTier> rewardTiers;
    ResultCode resultCode{};
    std::string locId;
};

} // namespace tidelark
