// The end of a duel: both players' cards with their new trophies and records, the match's reward once the server has
// granted it, and the way back to fishing.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class RewardServiceApi;
class FishingGameManager;
class FTUEManager;
class CollectionsManager;
class DuelMatchResultsState;
class RewardItemController;
class SocialUserServiceApi;
class UserCardController;
class UserServiceApi;
struct H2HMatchRewardGrant;
struct H2HMatchSession;
struct User;

class UIDuelMatchResults : public UISimpleSceneController {
public:
    struct StateEvents {
        Event<> onWin, onLoss, onTie, onClaiming, onWinByForfeit, onLoseByForfeit, onShowFullBoxesTooltip,
            onShowFullMedalsTooltip, onShowBothTooltips;
        Event<bool> onFtueStateOnOff;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    void onContinue();
    Task<> onClaim();
    Task<> onViewProfile();
    void onViewCollectionsProgress();

private:
    DESCRIBED;

    Task<> receiveReward();
    Task<> claim();
    /// In the tiles' place: the reward comes with the menu's next claim.
    void showRewardLater();
    void fillTiles();
    void showTooltips() const;
    void showMatchStatistics() const;
    void refreshStarRoad() const;
    void stopListening() const;

    Event<bool> onCollectionsUpdated, onCollectionsUpdatedCollectable;
    /// The server refused the claim, or no grant came: the reward waits for a later claim.
    Event<> onRewardRefused;
    StateEvents stateEvents;
    std::vector<Handle<RewardItemController>> rewardItems;
    Handle<UserCardController> userCard, opponentCard;

    bool claimingRewards = false;
    Handle<DuelMatchResultsState> gameState;
    Ref<H2HMatchSession> matchSession;
    Ref<User> user;
    Ref<H2HMatchRewardGrant> userRewardGrant;
    Handle<RewardItemController> coinsRewardItem;
    int coinsWon = 0;
    Needs<CollectionsManager> collectionsManager;
    Needs<FTUEManager> ftueManager;
    Needs<FishingGameManager> fishingGameManager;
    Needs<RewardServiceApi> rewardService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
