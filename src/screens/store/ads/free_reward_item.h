// One node of a rewarded-video track: the reward that one watched video earns, and the button that plays it.
// Watching asks for consent when it must, frees the fishing location's memory for the video, claims the reward once
// the video has been seen to the end, and brings the location back.
#pragma once

#include "core/device/available_memory.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "engine/time/instant.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {

class FishServiceApi;
class RewardServiceApi;
class UserServiceApi;
class FishingGameManager;
class AdvertisingServiceApi;
class BelButton;
class RewardItemController;
class WatchAndEarnServiceApi;
struct AdResult;
struct RewardItem;
struct UIRewardDescription;
struct User;

class FreeRewardItem : public Component {
public:
    struct ProgressNodeEvents {
        Event<> onLocked;
        /// This node's video can be watched now.
        Event<> onWatch;
        Event<> onWatched;
    };

    /// `serviceReady` is whether an ad was available when the screen asked.
    void setupItem(bool serviceReady, bool locked, bool watched, Ref<RewardItem> newRewardItem,
                   Ref<GlobalGameData::PlacementData> newPlacementData, bool newIsLastInTack);
    /// Only when the provider has a video and the server rewards the placement.
    Task<bool> isAdReady(std::string placementWatching);
    /// The watch button.
    void onWatchBtn();

    bool isLastInTrack() const { return isLastInTack; }
    bool locked() const { return isLocked; }
    bool isWatching() const { return watchingAd; }

private:
    DESCRIBED;

    Task<> watch();
    /// Throws when no video could be played.
    Task<> playVideo(std::string placement);
    void handleAdResult(const AdResult& result, Instant adStartTime);
    Task<> claim(std::string placement, Instant adStartTime);
    void setButtonInteractable(bool interactable);
    void logFreeMemory(bool beforeVideo) const;

    ProgressNodeEvents progressNodeEvents;
    Handle<BelButton> watchButton;
    Handle<RewardItemController> rewardItemController;

    bool isLastInTack = false;
    bool isServiceReady = false;
    Ref<RewardItem> rewardItem;
    bool isLocked = false;
    bool watchingAd = false;
    Ref<GlobalGameData> globalGameData;
    Ref<User> user;
    Ref<GlobalGameData::PlacementData> placementData;
    Ref<UIRewardDescription> rewardPreview;
    AvailableMemory availableMemory;
    Needs<AdvertisingServiceApi> advertisingService;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<RewardServiceApi> rewardService;
    Needs<UserServiceApi> userService;
    Needs<WatchAndEarnServiceApi> watchAndEarnService;
};

/// The notice for a video that cannot be played now.
void showAdNotReady();

} // namespace tidelark
