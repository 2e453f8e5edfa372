/*
 * Runs the bag commands and keeps the player's bag record current. Commands go to the server and
 * resolve with what the response holds, while the record itself is replaced when a sideband brings
 * a new one. Each replacement is compared with the slots occupied before it, which is how newly
 * filled slots are found. That comparison comes before the event is published, so a subscriber can
 * already ask `isNewEntry`.
 */
#include "services/progression/mystery_boxes/mystery_box_service.h"

#include "connection/connection_service_api.h"
#include "core/time/time_util.h"
#include "services/player/sideband_data.h"
#include "services/player/user_service_api.h"
#include "services/progression/mystery_boxes/mystery_box_commands.h"

namespace tidelark {

namespace {

/// In 32-bit floats, so that it agrees with the server to the last unit.
float speedUpPrice(float startingCost, Duration fullTime, Duration remaining) {
    // Both times are cut to whole minutes before the division. With a starting cost of 10 and 60
    // minutes in full, 30 minutes left gives 10 - 5 + 0.99 = 5.99, so 5; 31 minutes left gives
    // about 6.16, so 6.
    const int cooldownInMin = int(fullTime.totalMinutes());
    const auto curMinRemaining = std::int64_t(remaining.totalMinutes());
    // Guards the division below against a full time of zero minutes.
    if (cooldownInMin < 1) return 1;
    const float elapsedShare = float(cooldownInMin - curMinRemaining) / float(cooldownInMin);
    // Adding 0.99 before cutting off the fraction rounds nearly every fraction up. The floor of 1
    // also covers a bag whose time has run out, where the share is 1 or more.
    return std::trunc(std::max(1.0f, startingCost - elapsedShare * startingCost + 0.99f));
}

} // namespace

MysteryBoxService::MysteryBoxService(Callback<bool()> isFtueGiftBox) : _isFtueGiftBox(std::move(isFtueGiftBox)) {
    _channel =
        eventHub().registerPublisher<MysteryBoxUpdatedEvent>(this, &MysteryBoxService::generateInitialStateEvents);
}

Task<Ref<MysteryBoxEntry>> MysteryBoxService::unlockMysteryBox(Ref<User>, Ref<MysteryBoxEntry> userEntry) {
    const auto result = co_await connectionService->runCommand<UnlockMysteryBoxCommand>({userEntry->slotIndex});
    co_return result->updatedEntry;
}

Task<MysteryBoxService::Contents> MysteryBoxService::speedUpMysteryBox(Ref<User>, Ref<MysteryBoxEntry> userEntry,
                                                                       int speedUpCost) {
    // Sends the caller's price instead of working it out again: the price falls as time passes, so
    // a new calculation could differ from what was shown.
    const auto result =
        co_await connectionService->runCommand<SpeedUpMysteryBoxCommand>({userEntry->slotIndex, speedUpCost});
    co_return result->rewardedItems;
}

Task<MysteryBoxService::Contents> MysteryBoxService::openMysteryBox(Ref<User>, Ref<MysteryBoxEntry> userEntry) {
    return claim(MysteryBoxType::SLOT, userEntry->slotIndex);
}

Task<MysteryBoxService::Contents> MysteryBoxService::openFreeBronzeMysteryBox(Ref<User>) {
    // The bronze bag is claimed with slot -1, whereas the medals bag sends no slot at all.
    return claim(MysteryBoxType::BRONZE_BAG, -1);
}

Task<MysteryBoxService::Contents> MysteryBoxService::claimMedalRewards(Ref<User>) {
    return claim(MysteryBoxType::MEDALS_BAG, std::nullopt);
}

Ref<MysteryBoxEntry> MysteryBoxService::getUserEntry(const Ref<User>& user, int slotIndex) const {
    if (const auto entry = user->mysteryBoxUserData->entryInSlot(slotIndex)) return entry;
    throw KeyNotFound("Can't find MysteryBoxEntry for slot index");
}

// Returns the bronze entry as the record holds it, without the check for a missing entry that the
// slot overload makes.
Ref<MysteryBoxEntry> MysteryBoxService::getUserEntry(const Ref<User>& user, MysteryBoxType mysteryBoxType) const {
    if (mysteryBoxType != MysteryBoxType::BRONZE_BAG)
        throw InvalidArgument("Only the bronze bag has an entry of its own");
    return user->mysteryBoxUserData->bronzeBag;
}

CurrencyPrice MysteryBoxService::getSpeedUpCost(const Ref<MysteryBoxEntry>& entry) const {
    // Returns before the entry is read, so its times and starting cost play no part in this step.
    if (_isFtueGiftBox()) return {0, CurrencyType::Premium};
    const Duration fullTime = entry->durationToOpen.toDuration();
    // A locked bag has no running timer, so its remaining time comes from the user service; an
    // unlocked one counts down to its open time.
    const Duration remaining =
        entry->locked ? userService->getDurationToOpenBag(fullTime) : entry->openTime - TimeUtil::gameTimeNow();
    return {speedUpPrice(float(entry->speedupStartingCost), fullTime, remaining), CurrencyType::Premium};
}

bool MysteryBoxService::canClaimMedalsBag(const Ref<User>& user) const {
    return hasEnoughMedals(user) && !user->mysteryBoxUserData->isInLockedCooldown();
}

bool MysteryBoxService::hasEnoughMedals(const Ref<User>& user) const {
    return user->mysteryBoxUserData->medals >= userService->getMedalsRequired();
}

// Shared by the three ways of opening a bag without a price. The arguments are taken by value
// because the callers return the task at once, and the suspended coroutine must still own them.
Task<MysteryBoxService::Contents> MysteryBoxService::claim(MysteryBoxType mysteryBoxType,
                                                           std::optional<int> slotIndex) {
    const auto result =
        co_await connectionService->runCommand<ClaimMysteryBoxRewardCommand>({mysteryBoxType, slotIndex});
    co_return result->rewardedItems;
}

void MysteryBoxService::handleSidebandData(const SidebandData& sideband) {
    const auto& boxes = sideband.mysteryBoxUserData;
    if (!boxes) return;
    // The new record must be on the player before the next call, which reads it from there. The
    // old one is kept only to compare medals; with no old record, 0 is assumed, so a first record
    // with 5 medals counts as modified.
    const auto previous = std::exchange(user()->mysteryBoxUserData, boxes);
    handleMysteryBoxDataUpdated();
    _channel
        .publishEvent(
            {.mysteryBoxUserData = boxes, .medalsModified = (previous ? previous->medals : 0) != boxes->medals})
        .done();
}

void MysteryBoxService::handleMysteryBoxDataUpdated() {
    std::set<int> occupied;
    if (const auto boxes = user()->mysteryBoxUserData)
        for (const auto& entry : boxes->entries) occupied.insert(entry->slotIndex);
    // Without a snapshot nothing is marked, so bags found at the first look are not new. After
    // that, going from slots {0, 1} to {0, 1, 3} marks 3.
    for (const int slot : occupied)
        if (entrySlotIndexesSnapshot && !entrySlotIndexesSnapshot->contains(slot)) newEntrySlotIndexes.insert(slot);
    entrySlotIndexesSnapshot = occupied;
}

// Takes the snapshot too, so a subscriber that comes before any sideband still gets a starting
// point for the comparison. Repeating it over unchanged data marks nothing.
std::vector<MysteryBoxUpdatedEvent> MysteryBoxService::generateInitialStateEvents() {
    if (!user()) return {};
    handleMysteryBoxDataUpdated();
    return {{.mysteryBoxUserData = user()->mysteryBoxUserData}};
}

} // namespace tidelark
