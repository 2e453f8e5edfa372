/*
 * Leads the player through one or more cases: reveal, items one by one, overview, claim.
 * SetupAsync() takes the first source that has content, namely grants to claim, items already
 * granted, or descriptions of case contents. populateCurrentReward() fills the queue and the
 * overview tiles for a described case, while the other two sources are queued during set-up.
 * OnNext() then uses up the queue, and OnClaim() flies the currency and either starts the next
 * case or dismisses the screen.
 */
#include "screens/rewards/reveal/ui_open_pack_controller.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/reveal/mystery_reward_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/rewards/reward_grant.h"
#include "services/progression/rewards/reward_service.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

DESCRIBE(UIOpenPackController, UISimpleSceneController) {
    FIELDS(OnReveal, OnOpen, OnRefresh, OnPackOverview, OnShowFTUE, OnOpenFTUE, OnPackOverviewFTUE, OnItemsRemaining);
    FIELDS(locationTitle, packTitle, rodLevelPackIndicator, rewardController, openCaseRewardTemplate,
           packOverviewContainer);
    FIELDS(tackleBoxContainer, lidContainerBoost, lidContainerLure, lidContainerRod);
    METHODS(populateCurrentReward, OnNext, OnSkip, OnClaim, BackgroundReady);
    NEEDS(ftueManager, rewardService, fishService);
}

namespace {

bool duelTutorialLeads(const FTUEManager& tutorial) {
    return tutorial.isH2hFtue() && !tutorial.isPlayH2hMatchComplete();
}

/// Empty when the preview names no pack.
Handle<Node> loadCasePart(const UIRewardDescription& preview, const Handle<Node>& parent, const std::string& part) {
    if (!preview.lurePacks.empty()) {
        const auto& pack = preview.lurePacks.front();
        return GameUIUtils::loadLureCaseTemplate(pack.fishPackId, parent, part, pack.visualRewardPackId);
    }
    if (const auto& pack = preview.rodPack)
        return GameUIUtils::loadRodCaseTemplate(pack->rodPackId, pack->getRodPackLevelString(), parent, part,
                                                pack->visualRewardPackId);
    return preview.boostPackId.empty() ? nullptr
                                       : GameUIUtils::loadBoostCaseTemplate(preview.boostPackId, parent, part);
}

} // namespace

void UIOpenPackController::onCreate() {
    UISimpleSceneController::onCreate();
    if (rodLevelPackIndicator) rodLevelPackIndicator->hide();
    if (locationTitle) locationTitle->setText("");
}

Task<> UIOpenPackController::SetupAsync(Ref<ISetupData> setupData) {
    loadData = ConvertSetupData<OpenPackUIData>(setupData);
    if (!loadData->rewardGrants.empty()) {
        // claimGrants() also returns normally when the screen has gone during the claim, so the
        // check has to be repeated here before members are touched.
        co_await claimGrants();
        if (!alive()) co_return;
    } else if (!loadData->rewardedItems.empty()) {
        // Adds the items up before they are flattened, whereas claimed grants are queued item by
        // item.
        const auto sum = makeRef<RewardedItem>();
        for (const auto& item : loadData->rewardedItems) RewardService::aggregateRewardedItem(*sum, item);
        enqueueRewardedItem(sum);
    } else if (processCaseContents()) {
        setTitleAndCase(*currentRewardDescription);
    } else {
        throw NonFatalException("There is no case to open");
    }
    OnItemsRemaining(int(queue.size()));
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIOpenPackController::claimGrants() {
    std::vector<int64_t> grantIds;
    for (const auto& grant : loadData->rewardGrants) grantIds.push_back(grant->grantId);
    const auto claimed = co_await rewardService->claimRewardGrants(grantIds, GrantReason::mysteryBox);
    if (!alive()) co_return;
    for (const auto& grant : claimed)
        for (const auto& item : grant->rewardedItems) enqueueRewardedItem(item);
}

Task<> UIOpenPackController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    // The screen may have become invalid while the base was showing it, in which case neither
    // event is raised.
    if (!isInvalid()) (duelTutorialLeads(*ftueManager) ? OnShowFTUE : OnReveal)();
}

void UIOpenPackController::BackgroundReady() {
    if (!getFullScreenUiOverlayActive()) UISimpleSceneController::_internalGainFocusAsync();
}

bool UIOpenPackController::processCaseContents() {
    auto& cases = loadData->rewardDescriptions;
    // setTitleAndCase() dereferences the preview, so a description without one counts as the end
    // of the list.
    if (cases.empty() || !cases.front()->previewDescription) return false;
    currentRewardDescription = cases.front();
    // The list shrinks as cases are opened: with three cases it holds two, one and none, and the
    // fourth call returns false.
    cases.erase(cases.begin());
    return true;
}

void UIOpenPackController::setTitleAndCase(const UIRewardDescription& reward) {
    const auto& preview = *reward.previewDescription;
    const auto packId = preview.getPreviewId();
    // Two cases in a row with the same id share the models already on screen. It also ends the
    // repeated call for the first case after set-up, which leaves a title from overrideCaseTitle()
    // in place. A pack without an id is always built anew.
    if (!packId.empty() && packId == currentPreviewSet) return;
    currentPreviewSet = packId;
    for (const auto& part : {currentBoxGo, currentBoxLid})
        if (part) part->destroy();

    packTitle->setText(preview.getTitle());
    // Tests lures, rods and boosts in the same order as loadCasePart(), so the lid ends up in the
    // container of its own kind.
    const auto& lidContainer = !preview.lurePacks.empty() ? lidContainerLure
                               : preview.rodPack          ? lidContainerRod
                                                          : lidContainerBoost;
    currentBoxGo = loadCasePart(preview, tackleBoxContainer, "Box");
    currentBoxLid = loadCasePart(preview, lidContainer, "Lid");
    // Only the screen's own camera may see them.
    for (const auto& part : {currentBoxGo, currentBoxLid})
        if (part) part->setLayerRecursively(tackleBoxContainer->layer);
}

void UIOpenPackController::overrideCaseTitle(const std::string& title) {
    packTitle->setText(title);
}

void UIOpenPackController::populateCurrentReward() {
    // Grants and granted items were queued by the set-up.
    if (currentRewardDescription) {
        setTitleAndCase(*currentRewardDescription);
        // Tiles and queue are rebuilt together. Otherwise the previous case's tiles would stay in
        // the overview next to the new ones.
        packOverviewContainer->destroyChildren();
        queue.clear();
        enqueueItemsOf(*currentRewardDescription);
    }
    OnItemsRemaining(int(queue.size()));
    // Lets the next OnNext() raise the opening event again for this case.
    isFirstItem = true;
}

void UIOpenPackController::enqueueRewardedItem(const Ref<RewardedItem>& rewardedItem) {
    for (const auto& part : UIRewardUtils::getFlattenedRewardDescriptionsFromRewardedItem(
             {rewardService.get(), fishService.get()}, rewardedItem))
        enqueueItemsOf(*part);
}

void UIOpenPackController::enqueueItemsOf(const UIRewardDescription& reward) {
    for (const auto& item : reward.getFlattenedRewards()) {
        // Tile and queue entry are made in the same pass, so the overview lists the same items in
        // the order in which they are revealed.
        createSummaryItem(item);
        queue.push_back(item);
    }
}

void UIOpenPackController::createSummaryItem(const Ref<UIRewardDescription>& item) {
    const auto tile = instantiate(openCaseRewardTemplate, packOverviewContainer);
    tile->node()->show();
    tile->setData(item);
    // The flight starts from the tile, so the tile has to last until then: OnClaim() empties this
    // list before the next case clears the overview.
    if (item->isCurrency()) currencyRewardsToProcess.push_back({tile->getComponent<RectTransform>(), item});
}

void UIOpenPackController::OnNext() {
    // With three items, the first call opens the case and leaves two, the next calls leave one and
    // none, and the fourth goes to the overview.
    if (queue.empty()) return gotoOverview();
    if (std::exchange(isFirstItem, false)) {
        ftueManager->sendFirstBoxStep("tap_to_open_lure_box");
        (duelTutorialLeads(*ftueManager) ? OnOpenFTUE : OnOpen)();
    }
    OnRefresh();
    // The item is passed by reference into the queue, so it may be popped only after the reveal.
    revealItem(queue.front(), true);
    queue.pop_front();
    OnItemsRemaining(int(queue.size()));
}

void UIOpenPackController::revealItem(const Ref<UIRewardDescription>& rewardItem, bool setHeaderDetails) {
    if (setHeaderDetails) rewardController->setData(rewardItem);
}

void UIOpenPackController::gotoOverview() {
    (duelTutorialLeads(*ftueManager) ? OnPackOverviewFTUE : OnPackOverview)();
}

Task<> UIOpenPackController::OnClaim() {
    co_await onProcessCurrency();
    // The flights take time and the screen may be gone when they land.
    if (isInvalid()) co_return;
    // The call both asks whether a case is left and makes it the current one, so it must run just
    // once per claim.
    if (processCaseContents()) OnReveal();
    else Dismiss();
    ftueManager->sendFirstBoxStep("claim_lure_box_prizes");
}

Task<> UIOpenPackController::onProcessCurrency() {
    const InputLock lock("CURRENCY_LOCK");
    // Takes the list out before the first wait, so a second call cannot fly the same items again.
    // Each flight ends before the next begins.
    for (const auto& item : std::exchange(currencyRewardsToProcess, {})) co_await item.fly();
}

} // namespace tidelark
