// The day's track of rewarded videos: one node per reward, watched one at a time in order, and the time until the
// track resets. The server keeps the player's place on it; the nodes follow each change of that.
// Interface: the menu shows the day's videos.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AdvertisingServiceApi;
class FreeRewardItem;
class GameDataServiceApi;
class Label;
class RewardServiceApi;
class UserServiceApi;
struct User;

class UIProgressiveAdsController : public UISimpleSceneController {
public:
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> HideAsync() override;
    void onDestroy() override;

    /// Also when ads become available or go.
    void refreshNodes();

private:
    DESCRIBED;

    Task<> refresh();
    void layOutNodes();
    void showTimeToReset();
    void onWatchAndEarnData();
    void onMysteryBoxData();
    void cleanup();

    Handle<Label> nextAdIn;
    std::vector<Handle<FreeRewardItem>> rewardItems;

    Ref<User> user;
    bool isWatchToEarnReady = false;
    Promise<> getWatchAndEarnDataLoadPromise, mysteryBoxDataUpdatedEventLoadPromise;
    bool callbackRegistered = false;
    Needs<AdvertisingServiceApi> advertisingService;
    Needs<GameDataServiceApi> gameDataService;
    Needs<RewardServiceApi> rewardService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
