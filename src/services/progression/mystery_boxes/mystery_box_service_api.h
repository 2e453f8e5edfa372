// Reward bags: four slots whose bags open with time or for premium currency, a free bronze bag, and the medals bag.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/store/currency_price.h"

namespace tidelark {

struct RewardedItem;
struct User;

/// A new subscriber gets one, once there is a player.
struct MysteryBoxUpdatedEvent : EventHubEvent {
    Ref<MysteryBoxUserData> mysteryBoxUserData;
    bool medalsModified = false;
};

class MysteryBoxServiceApi {
public:
    using Contents = std::vector<Ref<RewardedItem>>;

    static constexpr int MAX_ALLOWED_ENTRIES = 4;

    virtual ~MysteryBoxServiceApi() = default;

    /// Starts the bag's timer.
    virtual Task<Ref<MysteryBoxEntry>> unlockMysteryBox(Ref<User> user, Ref<MysteryBoxEntry> userEntry) = 0;
    /// Opens the bag at once.
    virtual Task<Contents> speedUpMysteryBox(Ref<User> user, Ref<MysteryBoxEntry> userEntry, int speedUpCost) = 0;
    virtual Task<Contents> openMysteryBox(Ref<User> user, Ref<MysteryBoxEntry> userEntry) = 0;
    virtual Task<Contents> openFreeBronzeMysteryBox(Ref<User> user) = 0;

    /// Throws for an empty slot.
    virtual Ref<MysteryBoxEntry> getUserEntry(const Ref<User>& user, int slotIndex) const = 0;
    /// Throws for any kind but BRONZE_BAG.
    virtual Ref<MysteryBoxEntry> getUserEntry(const Ref<User>& user, MysteryBoxType mysteryBoxType) const = 0;
    /// Falls with the time that is left, down to 1.
    virtual CurrencyPrice getSpeedUpCost(const Ref<MysteryBoxEntry>& entry) const = 0;

    virtual bool canClaimMedalsBag(const Ref<User>& user) const = 0;
    virtual bool hasEnoughMedals(const Ref<User>& user) const = 0;
    virtual Task<Contents> claimMedalRewards(Ref<User> user) = 0;

    /// The slot has received a bag since it was last reset.
    virtual bool isNewEntry(int slotIndex) const = 0;
    virtual void resetSlotEntry(int slotIndex) = 0;
};

} // namespace tidelark
