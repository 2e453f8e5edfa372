// Shows a batch of rewards that the server has already granted: loose ones in the item-received modal, then all the
// cases in one visit to the case screen. The reveal needs taps, so release your input lock before you await it.
// Interface: every screen that claims a grant shows it here.
//
//     co_await makeRef<MultiRewardClaimer>(claimed->rewardedItems)->run();
#pragma once

#include "core/startup/needs.h"
#include "engine/async/promise.h"
#include "screens/common/ui_reward_description.h"

#include <deque>

namespace tidelark {

class FishServiceApi;
class RectTransform;
class RewardServiceApi;

class MultiRewardClaimer : public Object {
public:
    struct Options {
        /// Coins and cash only fly into the header, without the modal.
        bool displayCurrencyEffectOnly = false;
        Handle<RectTransform> currencyEffectOriginCoins;
        Handle<RectTransform> currencyEffectOriginCash;
        bool awaitOnCurrencyEffect = false;
        std::optional<std::string> caseTitle;
        /// Before the first screen of the reveal, or else at its end.
        Action<> onCurrencyEffectCompleteAction;
        /// As soon as the screen that started the reveal may close.
        Action<> onSafeToDismiss;

        // Each callback runs at most once.
        void raiseCurrencyEffectComplete() { std::exchange(onCurrencyEffectCompleteAction, {})(); }
        void raiseSafeToDismiss() { std::exchange(onSafeToDismiss, {})(); }
    };

    /// Merges what is not in a case, and finds each case from its reward's definition.
    explicit MultiRewardClaimer(const std::vector<Ref<RewardedItem>>& grants);
    /// Merges nothing. Case contents must bring their preview.
    explicit MultiRewardClaimer(RewardDescriptions descriptions);

    /// Ends when everything has been shown, and keeps the claimer until then. A screen that fails is passed over.
    Task<> run(Ref<Options> options = {});

    /// The whole batch, in the order it is shown.
    const RewardDescriptions& rewards() const { return rewardedItems; }

private:
    void queue(RewardDescriptions descriptions);
    Task<> processReward();
    Task<> openCases();
    Task<> flyCurrency(Ref<UIRewardDescription> reward);
    Task<> showItems(Ref<UIRewardDescription> reward);
    Task<> showSummary();

    RewardDescriptions rewardedItems;
    std::deque<Ref<UIRewardDescription>> rewardedItemsQueue;
    Ref<Options> _options;
    bool skipRequested = false;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
