/*
 * Runs two gift tabs: one lists received gifts and accepts them together, the other lists friends
 * who can get a first gift and sends to those ticked. The received tab builds its rows directly
 * from the gift data of the last event. The sending tab has to look up each eligible friend, so
 * its refresh is a coroutine and only the newest one may fill the list. Its rows call back into
 * the controller on ticking and unticking, which keeps the list of user ids that a send request
 * takes. Both tabs ignore refreshes while inactive.
 */
#include "screens/social/gifts/ui_gifts_controller.h"

#include "analytics/analytics_service_api.h"
#include "connection/accounts/social_user_info.h"
#include "core/events/event_hub.h"
#include "core/localization/loc_label.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/common/header_bar.h"
#include "screens/social/friends/friend_button_controller.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "services/progression/gifts/gift_service_api.h"
#include "services/progression/gifts/gift_user_data.h"
#include "social/friends/friend_service_api.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(UIGiftsController, Component) {
    FIELDS(onNoGifts, onGifts, acceptAndSendAllOrigin, tabTitle, giftList, rewardSummaryLabel, coinsSummaryLabel);
    METHODS(setTabActive, onAcceptAndSendAll);
    NEEDS(giftService);
}

DESCRIBE(UISendGiftsController, Component) {
    FIELDS(onGiftsChecked, onNoGiftsChecked, onShowNoGiftsText, onHideNoGiftsText, tabTitle, sendGiftsScrollView,
           sendGiftsCount);
    METHODS(setTabActive, refreshList, handleSendRequest);
    NEEDS(friendService, giftService, socialUserService, userService);
}

// Received gifts

void UIGiftsController::onCreate() {
    Component::onCreate();
    eventHub().subscribe<UserGiftDataUpdatedEvent>(this, [this](const UserGiftDataUpdatedEvent& event) {
        // Kept even while the tab is inactive, so that opening the tab later can show it at once.
        giftUserData = event.giftUserData;
        refresh();
    });
}

void UIGiftsController::setTabActive(bool isActive) {
    isTabActive = isActive;
    if (!isActive) {
        // An inactive tab raises the event of a filled list, whatever the list holds.
        onGifts();
        return;
    }
    postAnalytics("enter-menu", {{"MENU", "ACCEPT_AND_SEND_GIFTS"}});
    if (tabTitle) tabTitle->setLocKey("social.gift-inbox-title");
    refresh();
}

void UIGiftsController::refresh() {
    if (!isTabActive || !giftUserData) return;
    const auto now = TimeUtil::now();
    std::vector<Ref<SimpleBaseModel>> rows;
    int coins = 0;
    for (const auto& gift : giftUserData->pendingGifts) {
        // A gift appears once its claim time is reached: with a claimTime of 100 it is skipped at
        // 99 and listed at 100. Skipped gifts also stay out of the count and the coin sum, so both
        // labels agree with the rows.
        if (!gift || gift->claimTime > now) continue;
        auto row = makeRef<GiftButtonViewModel>();
        row->pendingGift = gift;
        rows.push_back(row);
        coins += gift->coins;
    }
    if (giftList) giftList->data.ResetItems(rows);
    if (rewardSummaryLabel)
        rewardSummaryLabel->setText(
            translate("social.gift-inbox-num-gifts", {{"numGifts", std::to_string(rows.size())}}));
    if (coinsSummaryLabel) coinsSummaryLabel->setText(std::to_string(coins));
    rows.empty() ? onNoGifts() : onGifts();
}

void UIGiftsController::onAcceptAndSendAll() {
    // Nothing to accept before the first gift data.
    if (giftUserData) acceptAll().done();
}

Task<> UIGiftsController::acceptAll() {
    // Held until the coroutine ends, so over the whole wait for the service.
    const InputLock lock("ACCEPT_AND_SEND_LOCK", BusyIndicator::Allowed);
    std::vector<std::string> senders;
    for (const auto& gift : giftUserData->pendingGifts)
        if (gift) senders.push_back(gift->senderUserId);
    // Read before the wait, so the position used afterwards is the one from the moment of the
    // press.
    const auto origin = acceptAndSendAllOrigin;
    // After a failure, or when the tab is gone, the coin display in the header is left alone.
    if (co_await outcomeOf(giftService->acceptAndSend(senders)) || !alive()) co_return;
    if (const auto header = headerBar()) header->updateCoinUI(origin).done();
}

// First gifts

void UISendGiftsController::onCreate() {
    Component::onCreate();
    // The rows depend on both the friend list and gift eligibility, so either event rebuilds them.
    eventHub().subscribe<UserGiftDataUpdatedEvent>(this, [this] { refresh().done(); });
    eventHub().subscribe<FriendDataUpdatedEvent>(this, [this] { refresh().done(); });
}

void UISendGiftsController::setTabActive(bool isActive) {
    isTabActive = isActive;
    if (!isActive) {
        onGiftsChecked();
        onHideNoGiftsText();
        return;
    }
    postAnalytics("enter-menu", {{"MENU", "SEND_INITIAL_GIFTS"}});
    if (tabTitle) tabTitle->setLocKey("social.send-others");
    refresh().done();
}

void UISendGiftsController::showTicked() {
    UserIDsToSendGifts.empty() ? onNoGiftsChecked() : onGiftsChecked();
}

void UISendGiftsController::onAddUserToGiftList(FriendButtonController* row) {
    // A row without a user id could not be sent to, so it never enters the list.
    if (!row || row->getUserID().empty()) return;
    UserIDsToSendGifts.push_back(row->getUserID());
    if (sendGiftsCount) sendGiftsCount->setText(std::to_string(UserIDsToSendGifts.size()));
    showTicked();
}

void UISendGiftsController::onRemoveUserFromGiftList(FriendButtonController* row) {
    if (!row) return;
    const auto found = std::ranges::find(UserIDsToSendGifts, row->getUserID());
    // erase() on end() is undefined, so an id that is not in the list must be skipped. One call
    // removes one entry.
    if (found != UserIDsToSendGifts.end()) UserIDsToSendGifts.erase(found);
    if (sendGiftsCount) sendGiftsCount->setText(std::to_string(UserIDsToSendGifts.size()));
    showTicked();
}

Task<> UISendGiftsController::refresh() {
    if (!isTabActive) co_return;
    const int refreshNumber = ++_refreshes;
    auto rows = makeRef<std::vector<Ref<SimpleBaseModel>>>();
    std::vector<Promise<>> pending;
    const Handle<UISendGiftsController> self(this);
    for (const auto& [friendId, _] : friendService->getFriends()) {
        // Friends who are not eligible are dropped before the look-ups, so they cost no service
        // call.
        if (!giftService->isEligibleForInitialGift(friendId)) continue;
        pending.push_back(socialUserService->getSocialUserInfo(friendId).then(
            self, [rows, self](const Ref<SocialUserInfo>& info) -> Promise<> {
                if (!info) return Promise<>::resolved();
                return self->userService->getUserSummary(info->userId)
                    .then(self, [rows, info, self](const Ref<UserSummary>& summary) {
                        auto row = makeRef<SendGiftButtonViewModel>();
                        row->socialUserInfo = info;
                        row->userSummary = summary;
                        // Asked again here, because eligibility may have changed while the two
                        // look-ups were running.
                        row->isEligibleForGift = self->giftService->isEligibleForInitialGift(info->userId);
                        row->onCheckBox = {self, &UISendGiftsController::onAddUserToGiftList};
                        row->onUncheckBox = {self, &UISendGiftsController::onRemoveUserFromGiftList};
                        rows->push_back(row);
                    });
            }));
    }
    // The ticks do not depend on the look-ups, so their state is shown before the wait.
    showTicked();
    // A failed look-up keeps the rows that the list had.
    if (co_await outcomeOf(whenAll(pending)) || !alive() || refreshNumber != _refreshes) co_return;
    // Only the newest refresh gets here: once number 2 has started, number 1 stops at 1 != 2, even
    // if number 2 fails later.
    if (sendGiftsScrollView) sendGiftsScrollView->data.ResetItems(*rows);
    rows->empty() ? onShowNoGiftsText() : onHideNoGiftsText();
}

void UISendGiftsController::handleSendRequest() {
    if (UserIDsToSendGifts.empty()) return;
    // At most MAX_FRIENDS ids go into one call: with 60 ticked, the first 50 in order of ticking
    // are taken. The type is spelled out because std::min cannot deduce one from a size_t and an
    // int.
    const auto count = std::min<std::size_t>(UserIDsToSendGifts.size(), MAX_FRIENDS);
    std::vector<std::string> ids(UserIDsToSendGifts.begin(), UserIDsToSendGifts.begin() + std::ptrdiff_t(count));
    // Cleared after the copy and before the call starts, so a second press during the send finds
    // an empty list and returns.
    UserIDsToSendGifts.clear();
    showTicked();
    send(std::move(ids)).done();
}

Task<> UISendGiftsController::send(std::vector<std::string> ids) {
    const InputLock lock(PENDING_SEND_GIFTS_KEY, BusyIndicator::Allowed);
    // A failure is taken as a value and dropped here, so it does not leave the coroutine.
    co_await outcomeOf(giftService->sendInitialGifts(ids));
}

} // namespace tidelark
