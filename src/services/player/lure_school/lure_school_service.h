// Answers the feature gates from the game data's tiers and the player's progress. The server decides completion.
#pragma once

#include "core/startup/service_locator.h"
#include "engine/object/containers.h"
#include "services/player/lure_school/lure_school_service_api.h"

namespace tidelark {

// Used here only by reference or through Ref and Handle, so the full definitions are left to the
// source file.
class ConnectionServiceApi;
class UserServiceApi;
struct GlobalGameData;
struct GlobalGameDataEvent;
struct RewardGrant;
struct SidebandDataUpdatedEvent;

// The answer is asked for when needed and not cached. Until the lesson is done everything counts
// as unlocked, so finishing it can make gates close without an event from this service.
class ILureSchoolServiceSetupData {
public:
    virtual ~ILureSchoolServiceSetupData() = default;
    /// The school opens after this lesson of the tutorial.
    virtual bool isCastWithWeightTutorialComplete() const = 0;
};

// Holds the tiers but not the player's progress, which stays on the user object and is fetched at
// each call. A sideband update replaces that object's data, so a pointer from userData shouldn't
// be kept for later.
class LureSchoolService : public Object, public LureSchoolServiceApi, public ServiceLocator::IDestroy {
public:
    explicit LureSchoolService(Ref<ILureSchoolServiceSetupData> setupData);
    void destroy() override;
    // Asks the locator by interface, so callers get whatever is registered under it.
    static Handle<LureSchoolServiceApi> lureSchoolService() { return getService<LureSchoolServiceApi>(); }

    bool isAvailable() const override;
    bool isUnlocked(LureSchoolUnlock checkingFeature) const override;
    bool isLureSchoolComplete() const override;
    bool isLureSchoolCompleteAndClaimed() const override;

    std::vector<Ref<LureSchoolItem>> getUserLureSchoolItems() const override;
    Ref<LureSchoolItem> getItem(const std::string& itemId) const override;
    Progress getProgress(std::optional<LureSchoolUnlock> feature) const override;
    Task<> skipLureSchoolItem(std::string itemToSkip) override;

    Ref<LureSchoolRewardGrant> getLureSchoolRewardGrant(const std::string& id) const override;
    Ref<LureSchoolRewardGrant> getLatestNotShownLureSchoolRewardGrant() const override;
    void onLureSchoolRewardGrantClaimed() override;

private:
    void handleGlobalGameData(const GlobalGameDataEvent& event);
    void handleSidebandData(const SidebandDataUpdatedEvent& event);
    void handleRewardsToClaimUpdated();
    // Carries the completion alone and leaves updatedData empty; only handleSidebandData fills
    // that.
    LureSchoolUpdatedEvent completionEvent() const;
    /// Empty before login.
    Ref<LureSchoolUserData> userData() const;
    // The unclaimed grants given for completing a tier, as a list of its own that callers may
    // change. Call it only with a user logged in.
    std::vector<Ref<RewardGrant>> pendingTierGrants() const;

    Ref<ILureSchoolServiceSetupData> _setupData;
    Handle<UserServiceApi> _userService;
    Handle<ConnectionServiceApi> _connectionService;
    // Published to after a sideband update, after a claim, and when a change of the rewards finds
    // the school complete and claimed.
    EventHubChannel<LureSchoolUpdatedEvent> _channel;
    // Empty until the first game data event. getUserLureSchoolItems then returns no tiers, and so
    // isAvailable is false.
    Ref<GlobalGameData> globalGameData;
    /// By group, the index of the first tier that unlocks each feature.
    OrderedMap<std::string, OrderedMap<LureSchoolUnlock, size_t>> featureUnlockValues;
};

} // namespace tidelark
