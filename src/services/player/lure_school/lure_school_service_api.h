// Which features the lure school still locks, and how far the player has come. For use after login.
#pragma once

#include "core/events/event_hub.h"
#include "services/player/lure_school/lure_school_records.h"

namespace tidelark {

struct LureSchoolRewardGrant;

struct LureSchoolUpdatedEvent : EventHubEvent {
    bool completeAndClaimed = false;
    /// Empty when the event only reports the completion.
    Ref<LureSchoolUserData> updatedData;
};

class LureSchoolServiceApi {
public:
    struct Progress {
        int progress = 0;
        int required = 0;

        bool operator==(const Progress&) const = default;
    };

    virtual ~LureSchoolServiceApi() = default;

    /// While the school is not available, everything is unlocked and it counts as complete.
    virtual bool isAvailable() const = 0;
    virtual bool isUnlocked(LureSchoolUnlock checkingFeature) const = 0;
    bool isLocked(LureSchoolUnlock checkingFeature) const { return !isUnlocked(checkingFeature); }
    virtual bool isLureSchoolComplete() const = 0;
    virtual bool isLureSchoolCompleteAndClaimed() const = 0;

    virtual std::vector<Ref<LureSchoolItem>> getUserLureSchoolItems() const = 0;
    virtual Ref<LureSchoolItem> getItem(const std::string& itemId) const = 0;
    /// Summed over the tiers up to the one that unlocks `feature`. Without such a tier, `required` is zero.
    virtual Progress getProgress(std::optional<LureSchoolUnlock> feature) const = 0;
    virtual Task<> skipLureSchoolItem(std::string itemToSkip) = 0;

    virtual Ref<LureSchoolRewardGrant> getLureSchoolRewardGrant(const std::string& id) const = 0;
    virtual Ref<LureSchoolRewardGrant> getLatestNotShownLureSchoolRewardGrant() const = 0;
    /// Screens call this after they have claimed one.
    virtual void onLureSchoolRewardGrantClaimed() = 0;
};

} // namespace tidelark
