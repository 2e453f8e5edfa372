/*
 * Shows how a duel ended and claims its reward. Setup takes the finished match from the results
 * state, then fills both player cards while the reward grant is awaited, claimed and laid out on
 * the tiles. Only when all of that is done are the new trophies and records written on the cards,
 * and showing the screen then fires one outcome event. The grant is shared by these steps and may
 * stay null, so each step that can run without it tests it or falls back on the match. The
 * continue and claim buttons end the results state, which moves the game on.
 */
#include "screens/competition/duel/ui_duel_match_results.h"

#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "screens/common/header_bar.h"
#include "screens/common/ui_reward_description.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/competition/duel/duel_reward_wait.h"
#include "screens/competition/duel/user_card_controller.h"
#include "screens/loading/ui_poor_connect_controller.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

constexpr float poorConnectionDelay = 3;
/// A grant that has not come by then may never come to these results (they were shown, and claimed, once before):
/// they show without it, and the menu claims it if it comes later.
constexpr float rewardWaitSeconds = 10;
// A player with this many bags or more counts as full.
constexpr int fullBagEntries = 4;
using Placement = h2HRewardsDefn::PlacementType;

/// Without its grant, the match itself tells the outcome.
Placement placementOf(const Ref<H2HMatchRewardGrant>& grant, const H2HMatchSession& session) {
    if (grant) return grant->h2HRewardsDefn->placementType;
    // The tie is asked first because the line below can only answer won or lost.
    if (session.didMatchEndInTie()) return Placement::TIED;
    return session.didLocalUserWinMatch() ? Placement::WON : Placement::LOST;
}

} // namespace

DESCRIBE(UIDuelMatchResults::StateEvents) {
    FIELDS(onWin, onLoss, onTie, onClaiming, onWinByForfeit, onLoseByForfeit, onShowFullBoxesTooltip,
           onShowFullMedalsTooltip, onShowBothTooltips, onFtueStateOnOff);
}

// The names listed here have to match the members declared in the header, so rename both together.
DESCRIBE(UIDuelMatchResults, UISimpleSceneController) {
    FIELDS(onCollectionsUpdated, onCollectionsUpdatedCollectable, onRewardRefused, stateEvents, rewardItems, userCard,
           opponentCard);
    METHODS(onContinue, onClaim, onViewProfile, onViewCollectionsProgress);
    NEEDS(collectionsManager, fishingGameManager, ftueManager, rewardService, socialUserService, userService);
}

Task<> UIDuelMatchResults::SetupAsync(Ref<ISetupData> setupData) {
    // Read through a handle: the duel left while its results load, as for the lures, takes its state along.
    const Handle<ISetupData> given = setupData;
    gameState = as<DuelMatchResultsState>(given);
    // Stays null when the setup data is missing or is not a results state; the throw below then
    // stops the setup, so later steps may use matchSession without a test.
    matchSession = gameState ? gameState->getMatchSession() : nullptr;
    user = userService->getUser();
    // Those results come again when the duel is taken up; these are given up.
    if (setupData && !given) throw Cancelled("The duel was left while its results loaded");
    if (!matchSession) throw Exception("The duel's results need the finished match");

    std::vector<Task<>> work;
    const auto& players = matchSession->matchInfo->players;
    if (userCard)
        work.push_back(
            userCard->setUserId(matchSession->localUserId, matchSession, players.at(matchSession->localPlayerIndex)));
    if (opponentCard)
        work.push_back(opponentCard->setUserId(matchSession->opponentUserId, matchSession,
                                               players.at(matchSession->opponentPlayerIndex)));
    // Runs ahead of receiveReward, so the bags and medals are counted before this screen claims
    // anything.
    showTooltips();
    // Joined with the card loads instead of awaited first, so that the waits overlap and the
    // slowest one sets the total time.
    work.push_back(receiveReward());
    co_await whenAll(work);
    if (isInvalid()) co_return;

    // Must follow whenAll, since it reads the starting values on both cards and the grant that
    // receiveReward stores.
    showMatchStatistics();
    refreshStarRoad();
    // HideAsync undoes this connection through stopListening.
    if (const auto collections = collectionsManager.get())
        collections->onStarRoadUpdated.connect(this, &UIDuelMatchResults::refreshStarRoad);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIDuelMatchResults::receiveReward() {
    UIPoorConnectController::Show(poorConnectionDelay);
    const auto matchId = matchSession->matchInfo->id;
    userRewardGrant = co_await waitForDuelReward(this, user, matchId, rewardWaitSeconds);
    // Hidden before the isInvalid test, so that the connection notice also goes away when this
    // screen was closed during the wait.
    UIPoorConnectController::Hide();
    if (isInvalid()) co_return;
    if (userRewardGrant) co_return co_await claim();
    logWarning("UIDuelMatchResults: no reward came for match {}", matchId);
    showRewardLater();
}

Task<> UIDuelMatchResults::claim() {
    // Here claimed holds the error and is empty on success, so the branch below is the failure
    // case. The empty then drops the call's result and leaves only success or failure for
    // outcomeOf.
    const auto claimed = co_await outcomeOf(rewardService.get()
                                                ->tryClaimRewardGrant(userRewardGrant->grantId, GrantReason::h2hMatch)
                                                .then(noOwner, [](const auto&) {}));
    if (isInvalid()) co_return;
    if (claimed) {
        // A grant left unclaimed is claimed later, with the others that wait; the player is not held here.
        logWarning("UIDuelMatchResults: the duel's reward {} was not claimed: {}", userRewardGrant->grantId,
                   claimed.toString());
        showRewardLater();
        co_return;
    }
    fillTiles();
}

void UIDuelMatchResults::showRewardLater() {
    for (const auto& tile : rewardItems)
        if (tile) tile->node()->hide();
    onRewardRefused();
}

// The order is fixed: trophies, medals, coins, then a bag if there is one. The coins have to stay
// at index 2, because the end of this method picks their tile by that index.
void UIDuelMatchResults::fillTiles() {
    const auto& defn = *userRewardGrant->h2HRewardsDefn;
    std::vector<Ref<UIRewardDescription>> tiles;

    auto trophies = UIRewardDescription::tagged(RewardTypes::TROPHY);
    trophies->trophies = defn.possibleTrophiesEarned;
    tiles.push_back(trophies);
    auto medals = UIRewardDescription::tagged(RewardTypes::MEDALS);
    medals->medals = defn.medals;
    // Assigned rather than added, so the value is this duel's medals alone.
    fishingGameManager->medalsToAnimate = defn.medals;
    tiles.push_back(medals);
    auto coins = UIRewardDescription::tagged(RewardTypes::VIRTUAL);
    // Also stored in coinsWon, which onClaim passes to the header's coin display.
    coins->virtualCoins = coinsWon = defn.coinsWon;
    tiles.push_back(coins);

    // Both conditions are needed: a lost or tied duel shows no bag even if the award type says
    // AWARDED.
    if (defn.placementType == Placement::WON &&
        defn.mysteryBagAwardType == h2HRewardsDefn::MysteryBagAwardType::AWARDED) {
        const bool lures = defn.mysteryBagAssetType == h2HRewardsDefn::BagAssetType::lures;
        auto bag = UIRewardDescription::tagged(lures ? RewardTypes::LURE_PACKS : RewardTypes::RODS_PACKS);
        if (lures) bag->lurePacks.push_back({});
        else bag->rodPack = makeRef<UIRewardDescription::RodPack>();
        // The enumerator's name becomes the end of the image path, so renaming a bag type also
        // changes which picture is looked up.
        bag->metaData.image = std::string(lures ? "Images/TackleBoxes/ui_H2HtackleBox_lures_"
                                                : "Images/TackleBoxes/ui_H2HtackleBox_rods_") +
                              enumName(defn.mysteryBagType);
        tiles.push_back(bag);
    }

    // Slots and tiles may differ in number. With five slots and four tiles the slot at index 4 is
    // hidden; with three slots and four tiles the bag is left out. Empty slots are skipped.
    for (std::size_t index = 0; index < rewardItems.size(); ++index) {
        const auto& tile = rewardItems[index];
        if (!tile) continue;
        tile->node()->setActive(index < tiles.size());
        if (index < tiles.size()) tile->setData(tiles[index]);
    }
    // Null when there are fewer than three slots, and onClaim then skips the coin display.
    coinsRewardItem = rewardItems.size() > 2 ? rewardItems[2] : nullptr;
}

void UIDuelMatchResults::showTooltips() const {
    const auto& bags = user->mysteryBoxUserData;
    if (!bags) return;
    const bool full = bags->entries.size() >= fullBagEntries;
    const bool medals = bags->medals >= userService->getMedalsRequired();
    // The double case comes first, so only one tooltip event fires. Four bags together with enough
    // medals give onShowBothTooltips and neither of the single ones.
    if (full && medals) stateEvents.onShowBothTooltips();
    else if (full) stateEvents.onShowFullBoxesTooltip();
    else if (medals) stateEvents.onShowFullMedalsTooltip();
}

void UIDuelMatchResults::showMatchStatistics() const {
    // On any of these early returns the cards keep the figures they were loaded with.
    if (!userRewardGrant || !userCard || !opponentCard) return;
    const auto& defn = *userRewardGrant->h2HRewardsDefn;
    if (defn.placementType == Placement::TIED) return;
    if (matchSession->isFriendMatch() && !matchSession->matchInfo->allowTrophiesInFriendMatches) return;

    // Trophies never show below zero: a start of 10 with a change of -25 gives max(0, -15) = 0.
    const int own = std::max(0, userCard->startingTrophies + defn.possibleTrophiesEarned);
    const int theirs = std::max(0, opponentCard->startingTrophies + defn.opponentsTrophiesEarned);
    const bool won = defn.placementType == Placement::WON;
    // One result counts for both cards in opposite ways. If the player stood at 12 won and 5 lost
    // and wins, the card shows 13 and 5, while the opponent's losses rise by one.
    userCard->setStats(own, userCard->startingGamesWon + (won ? 1 : 0), userCard->startingGamesLost + (won ? 0 : 1));
    opponentCard->setStats(theirs, opponentCard->startingGamesWon + (won ? 0 : 1),
                           opponentCard->startingGamesLost + (won ? 1 : 0));
}

void UIDuelMatchResults::refreshStarRoad() const {
    const auto collections = collectionsManager.get();
    const bool updated = ftueManager->isFTUEComplete() && collections && collections->collectionsUpdated;
    if (!updated) {
        // Both events fire on every refresh, with at most one of them true, so a display turned on
        // earlier is turned off again.
        onCollectionsUpdated(false);
        onCollectionsUpdatedCollectable(false);
        return;
    }
    const bool collectable = CollectionsManager::hasUnclaimedRewards(fishingGameManager->currentLocation);
    onCollectionsUpdated(!collectable);
    onCollectionsUpdatedCollectable(collectable);
}

Task<> UIDuelMatchResults::ShowAsync() {
    // The outcome event goes out before the base class shows the screen.
    const auto placement = placementOf(userRewardGrant, *matchSession);
    if (placement == Placement::TIED) stateEvents.onTie();
    else if (placement == Placement::LOST)
        matchSession->forfeitUserId == matchSession->localUserId ? stateEvents.onLoseByForfeit() : stateEvents.onLoss();
    else
        matchSession->forfeitUserId == matchSession->opponentUserId ? stateEvents.onWinByForfeit()
                                                                    : stateEvents.onWin();
    stateEvents.onFtueStateOnOff(ftueManager->isFTUEComplete());
    co_await UISimpleSceneController::ShowAsync();
}

void UIDuelMatchResults::onContinue() {
    if (gameState) gameState->RaiseDoneEvent();
}

Task<> UIDuelMatchResults::onClaim() {
    if (!ftueManager->isFTUEComplete()) ftueManager->sendAnalyticsForFTUEStep("claim_prize_1v1");
    // The flag turns away a second press while the coin display is still running, so that one
    // claim does not raise the done event twice.
    if (!gameState || claimingRewards) co_return;
    claimingRewards = true;
    if (coinsRewardItem && coinsRewardItem->node()->activeSelf())
        if (const auto header = headerBar())
            co_await outcomeOf(header->updateCoinUI(coinsRewardItem->getComponent<RectTransform>(), coinsWon));
    // Tested again because the state may have gone during the await.
    if (gameState) gameState->RaiseDoneEvent();
    claimingRewards = false;
}

Task<> UIDuelMatchResults::onViewProfile() {
    constexpr auto scene = "ui_modalMenu_userProfile";
    if (refusesMissingScreen(scene) || !matchSession) co_return;
    auto setupData = makeRef<UIUserProfileModalController::SetupData>(matchSession->opponentUserId);
    setupData->disableMoreOptions = matchSession->opponentUserId == userService->getUserId();
    co_await SceneUtils::LoadSceneAsyncAndShow<UIUserProfileModalController>(scene, setupData);
}

void UIDuelMatchResults::onViewCollectionsProgress() {
    if (gameState) gameState->onViewStarRoad();
}

void UIDuelMatchResults::stopListening() const {
    if (collectionsManager) collectionsManager->onStarRoadUpdated.disconnect(this);
}

Task<> UIDuelMatchResults::HideAsync() {
    stopListening();
    if (matchSession) {
        // Both players' cached data is dropped because the duel may have changed it; later readers
        // then ask for it anew.
        for (const auto& id : {matchSession->localUserId, matchSession->opponentUserId}) {
            if (socialUserService) socialUserService->invalidateSocialUserInfo(id);
            if (userService) userService->invalidateUserSummaryCache(id);
        }
    }
    co_await UISimpleSceneController::HideAsync();
}

} // namespace tidelark
