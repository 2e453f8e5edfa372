// The implementation of MysteryBoxServiceApi.
#pragma once

#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "services/progression/progression_service.h"

#include <set>

namespace tidelark {

// Holds only the bookkeeping of newly filled slots; the bags, timers and medals stay in the
// player's record.
class MysteryBoxService : public ProgressionService, public MysteryBoxServiceApi {
public:
    /// `isFtueGiftBox` asks the tutorial whether it is at the step in which a speed-up is free.
    explicit MysteryBoxService(Callback<bool()> isFtueGiftBox);

    Task<Ref<MysteryBoxEntry>> unlockMysteryBox(Ref<User> user, Ref<MysteryBoxEntry> userEntry) override;
    Task<Contents> speedUpMysteryBox(Ref<User> user, Ref<MysteryBoxEntry> userEntry, int speedUpCost) override;
    Task<Contents> openMysteryBox(Ref<User> user, Ref<MysteryBoxEntry> userEntry) override;
    Task<Contents> openFreeBronzeMysteryBox(Ref<User> user) override;

    Ref<MysteryBoxEntry> getUserEntry(const Ref<User>& user, int slotIndex) const override;
    Ref<MysteryBoxEntry> getUserEntry(const Ref<User>& user, MysteryBoxType mysteryBoxType) const override;
    CurrencyPrice getSpeedUpCost(const Ref<MysteryBoxEntry>& entry) const override;

    bool canClaimMedalsBag(const Ref<User>& user) const override;
    bool hasEnoughMedals(const Ref<User>& user) const override;
    Task<Contents> claimMedalRewards(Ref<User> user) override;

    // Asking does not clear the mark; only `resetSlotEntry` does.
    bool isNewEntry(int slotIndex) const override { return newEntrySlotIndexes.contains(slotIndex); }
    // Does nothing for a slot that is not marked.
    void resetSlotEntry(int slotIndex) override { newEntrySlotIndexes.erase(slotIndex); }

private:
    Task<Contents> claim(MysteryBoxType mysteryBoxType, std::optional<int> slotIndex);
    void handleSidebandData(const SidebandData& sideband) override;
    // Must run after the player's record has been replaced, and before the event is published.
    void handleMysteryBoxDataUpdated();
    std::vector<MysteryBoxUpdatedEvent> generateInitialStateEvents();

    Callback<bool()> _isFtueGiftBox;
    // Slots occupied at the last look. No value means that there has been no look yet, which
    // differs from an empty set: after an empty set, each occupied slot counts as new.
    std::optional<std::set<int>> entrySlotIndexesSnapshot;
    // Marks outlive the snapshot: a slot stays here through later updates until it is reset.
    std::set<int> newEntrySlotIndexes;
    EventHubChannel<MysteryBoxUpdatedEvent> _channel;
};

} // namespace tidelark
