// The player's purchase counters and the states of their special offers.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/date_time.h"
#include "engine/time/period.h"
#include "services/player/gamedata/fishing_enums.h"

#include <optional>

namespace tidelark {

// Keeps what the player has bought and received, with one state record per special offer. An offer
// is in exactly one of three states, starting at READY, and the three predicates just compare that
// state, so one of them is true at a time. The times beside it are optional and the predicates
// ignore them: a stored time alone does not make an offer active.
struct Store {
    struct OfferState {
        enum class EligibilityState { READY, ACTIVE, WAITING_FOR_RESET };

        EligibilityState eligibilityState = EligibilityState::READY;
        std::optional<Instant> timeBecameEligible;
        std::optional<Instant> storeStartTime;
        std::optional<Instant> timeBought;
        std::optional<Period> durationInStore;

        bool isReady() const { return eligibilityState == EligibilityState::READY; }
        bool isActive() const { return eligibilityState == EligibilityState::ACTIVE; }
        bool isWaitingForReset() const { return eligibilityState == EligibilityState::WAITING_FOR_RESET; }
    };

    /// By store item id.
    OrderedMap<std::string, Ref<OfferState>> offers;
    OrderedMap<std::string, int> itemsPurchased;
    int totalPremiumReceived = 0;
    OrderedMap<std::string, OffsetDateTime> tagItemLimitResetTimes;
    // One count per rarity, so different lures of the same rarity add to the same number.
    OrderedMap<RarityType, int> dailyLuresPurchased;
    OrderedMap<std::string, int> tagItemsPurchased;
    int totalPremiumUsed = 0;

    bool eligibleForContextualOffer(const std::string& storeItemId) const;
};

} // namespace tidelark
