// Coin gifts between friends.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"

namespace tidelark {

struct GiftEntry {
    std::string senderUserId;
    int coins = 0;
    /// The gift can be claimed from then on.
    Instant claimTime;
};

struct GiftUserData {
    std::vector<Ref<GiftEntry>> pendingGifts;
    /// By the friend's id.
    OrderedMap<std::string, Instant> acceptedGiftTimestamps;
    OrderedSet<std::string> sentInitialGiftUserIds;
};

} // namespace tidelark
