/*
 * Turns a batch of rewards into a queue and plays it screen by screen. The constructors fill two
 * lists: rewardedItems keeps the whole batch for the case screen and the summary, while
 * rewardedItemsQueue is used up as run() goes. One turn of run() handles either a single loose
 * reward or all the cases together. When a screen reports a skip through its setup data, the
 * summary takes the place of whatever is left. The option callbacks are raised at several points,
 * and a repeated raise does nothing.
 */
#include "screens/rewards/reveal/multi_reward_claimer.h"

#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "platform/log.h"
#include "platform/stable_sort.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/reveal/ui_item_summary_controller.h"
#include "screens/rewards/reveal/ui_open_pack_controller.h"
#include "screens/rewards/reveal/ui_purchased_item_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

constexpr auto tackleBoxSceneName = "ui_tackleBox";
constexpr auto betweenModalsLock = "BETWEEN_MODALS_LOCK";

bool isCaseContents(const Ref<UIRewardDescription>& reward) {
    return reward->isCaseContents();
}

/// A grant does not say which case it came in; its definition does. Empty for a reward that came in none.
Ref<UIRewardDescription> caseOf(RewardServiceApi& rewardService, const UIRewardDescription& reward) {
    const auto& id = reward.rewardId;
    const auto definition = id.empty() ? nullptr : rewardService.rewardItemFromRewardId(id);
    // Takes the first id of the given kind from the definition, or the fallback if the definition
    // is missing, the list is empty or its first id is blank.
    const auto firstPack = [&](std::vector<std::string> RewardItem::* kind, const std::string& fallback) {
        if (!definition) return fallback;
        const auto& ids = (*definition).*kind;
        return ids.empty() || ids.front().empty() ? fallback : ids.front();
    };

    auto preview = makeRef<UIRewardDescription>(id);
    if (const auto boostPack = firstPack(&RewardItem::boostPackIds, ""); !reward.boosts.empty() && !boostPack.empty()) {
        preview->boostPackId = boostPack;
    } else if (!reward.rods.empty()) {
        // Rods and lures fall back to the reward's own id when the definition names no pack, so
        // they still get a case.
        preview->rodPack = makeRef<UIRewardDescription::RodPack>();
        preview->rodPack->visualRewardPackId = id;
        preview->rodPack->rodPackId = firstPack(&RewardItem::rodPackIds, id);
    } else if (!reward.fish.empty()) {
        preview->lurePacks.push_back({.totalLures = int(reward.fish.size()),
                                      .visualRewardPackId = id,
                                      .fishPackId = firstPack(&RewardItem::fishPackIds, id)});
    } else {
        return {};
    }
    return preview;
}

RewardDescriptions describeGrants(const RewardCatalogues& catalogues, const std::vector<Ref<RewardedItem>>& grants) {
    RewardDescriptions parts;
    for (const auto& grant : grants)
        for (const auto& part : UIRewardUtils::getFlattenedRewardDescriptionsFromRewardedItem(catalogues, grant))
            parts.push_back(part);
    auto rewards = UIRewardUtils::mergeAllButCaseContents(parts);
    // Runs after the merge, so that the preview belongs to the description that is finally shown.
    // It stays empty for a reward that caseOf() cannot place.
    for (const auto& reward : rewards) reward->previewDescription = caseOf(*catalogues.rewards, *reward);
    return rewards;
}

} // namespace

MultiRewardClaimer::MultiRewardClaimer(const std::vector<Ref<RewardedItem>>& grants) {
    queue(describeGrants({rewardService.get(), fishService.get()}, grants));
}

MultiRewardClaimer::MultiRewardClaimer(RewardDescriptions descriptions) {
    queue(std::move(descriptions));
}

void MultiRewardClaimer::queue(RewardDescriptions descriptions) {
    rewardedItems = std::move(descriptions);
    // The key is false for loose rewards and true for case contents, and false sorts first: case
    // A, coins, case B, lure becomes coins, lure, case A, case B.
    stableSort(rewardedItems, {}, isCaseContents);
    rewardedItemsQueue.assign(rewardedItems.begin(), rewardedItems.end());
}

Task<> MultiRewardClaimer::run(Ref<Options> options) {
    _options = options ? options : makeRef<Options>();
    while (!rewardedItemsQueue.empty()) {
        // The reward has already left the queue when its screen fails, so the loop moves on
        // instead of trying it again. The failed screen may not have got as far as allowing the
        // dismissal, hence the raise below.
        if (const Error error = co_await outcomeOf(processReward())) {
            logWarning("A reward could not be shown: {}", error.toString());
            _options->raiseSafeToDismiss();
        }
        if (skipRequested) co_await showSummary();
    }
    _options->raiseSafeToDismiss();
    _options->raiseCurrencyEffectComplete();
}

Task<> MultiRewardClaimer::processReward() {
    const auto reward = rewardedItemsQueue.front();
    rewardedItemsQueue.pop_front();
    // Cases are sorted to the end, so by the time one is at the front the loose rewards are done.
    if (reward->isCaseContents()) return openCases();
    _options->raiseSafeToDismiss();
    return _options->displayCurrencyEffectOnly && reward->isCurrency() ? flyCurrency(reward) : showItems(reward);
}

Task<> MultiRewardClaimer::openCases() {
    InputLock lock("MULTI_CASE_LOCK");
    _options->raiseCurrencyEffectComplete();
    co_await nextFrame();

    const auto data = makeRef<UIOpenPackController::OpenPackUIData>();
    // Copies from the full batch because processReward() has already popped the first case: with
    // three cases the queue holds only two here.
    std::ranges::copy_if(rewardedItems, std::back_inserter(data->rewardDescriptions), isCaseContents);
    std::erase_if(rewardedItemsQueue, isCaseContents);

    co_await SceneUtils::DismissAsyncIfSceneLoaded(tackleBoxSceneName);
    const auto screen = co_await SceneUtils::LoadSceneAsyncAndShow<UIOpenPackController>(tackleBoxSceneName, data);
    // Fetched before the next wait, after which the screen handle is checked again; the final wait
    // then needs only this task.
    const auto dismissed = screen->dismissTask();
    co_await screen->onShowCompleteTask();
    _options->raiseSafeToDismiss();
    // The player must be able to tap through the reveal, so the lock covers only loading and
    // showing.
    lock.release();
    if (screen && _options->caseTitle) screen->overrideCaseTitle(*_options->caseTitle);
    co_await dismissed;
    skipRequested |= data->skipRequested;
}

Task<> MultiRewardClaimer::flyCurrency(Ref<UIRewardDescription> reward) {
    const InputLock lock("CURRENCY_LOCK");
    const auto flights = flyIntoHeader(reward, _options->currencyEffectOriginCoins, _options->currencyEffectOriginCash);
    if (_options->awaitOnCurrencyEffect) co_await flights;
}

Task<> MultiRewardClaimer::showItems(Ref<UIRewardDescription> reward) {
    _options->raiseCurrencyEffectComplete();
    const auto data = makeRef<UIPurchasedItemController::SetupData>();
    data->rewardDescription = reward;
    // The current reward is already off the queue. The last one can therefore be skipped only if
    // it carries several types, such as coins and cash.
    data->allowSkip = !rewardedItemsQueue.empty() || reward->rewardTypes.size() > 1;
    const auto modal =
        co_await SceneUtils::LoadSceneAsyncAndShow<UIPurchasedItemController>("ui_modal_store_item_received", data);
    if (modal) co_await modal->dismissTask();
    skipRequested |= data->skipRequested;
}

Task<> MultiRewardClaimer::showSummary() {
    InputLock lock(betweenModalsLock);
    // Emptying the queue is what ends the loop in run(), even if the summary fails to appear
    // below.
    rewardedItemsQueue.clear();
    const auto data = makeRef<UIItemSummaryController::SetupData>();
    data->rewards = rewardedItems;
    const auto summary =
        co_await SceneUtils::LoadSceneAsyncAndShow<UIItemSummaryController>("ui_modalMenu_itemSummary", data);
    if (!summary) co_return;
    const auto dismissed = summary->dismissTask();
    co_await summary->onShowCompleteTask();
    _options->raiseSafeToDismiss();
    lock.release();
    co_await dismissed;
}

} // namespace tidelark
