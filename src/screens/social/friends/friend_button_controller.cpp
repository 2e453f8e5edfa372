/*
 * Fills one reusable list row from any of three models and carries out the presses on it. Each
 * SetData renews the presence subscription, replaces the data of the former entry and raises the
 * event for its kind of row. Friend rows are filled at once from their model, while gift rows
 * start with placeholders and fetch the sender's name and level. Since a row can be bound again
 * during a fetch, late answers are checked against the gift now shown.
 */
#include "screens/social/friends/friend_button_controller.h"

#include "analytics/analytics_service_api.h"
#include "connection/accounts/social_user_info.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/common/header_bar.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/social/friends/ui_friends_controller.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "services/progression/gifts/gift_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "social/friends/friend_service_api.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/text/time_util_formatter.h"

#include <set>
#include <string>

namespace tidelark {

DESCRIBE(FriendButtonController, Component) {
    FIELDS(nameField, LevelField, LastOnlineField, profileImage, acceptAndSendOrigin, onFriendInfoEvent,
           onSendGiftEvent, onAcceptGiftEvent, onOnlineEvent, onOfflineEvent, onHasLevel);
    METHODS(onAcceptAndSend, onRemoveFriend, onCheck, onUncheck, onViewProfile);
    NEEDS(friendService, giftService, rewardService, socialUserService, userService);
}

namespace {

/// Names from other players are never markup.
void showPlainName(const Handle<Label>& field, const std::string& name) {
    if (!field) return;
    field->setRichText(false);
    field->setText(name);
}

/// Friends whose removal is on its way: a second press would be refused, and the refusal shown as a fault.
thread_local std::set<std::string> removalsOnTheirWay;

template <class Model>
class FriendRowVH : public ControllerVH<Model, FriendButtonController> {
    // The model's type selects the SetData overload, so one holder template serves the three kinds
    // of row.
    void bind(const Ref<Model>& model) override { this->controller->SetData(model); }
};

} // namespace

SimpleBaseModel::ViewHolderFactory FriendButtonViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<FriendRowVH<FriendButtonViewModel>>;
}
SimpleBaseModel::ViewHolderFactory SendGiftButtonViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<FriendRowVH<SendGiftButtonViewModel>>;
}
SimpleBaseModel::ViewHolderFactory GiftButtonViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<FriendRowVH<GiftButtonViewModel>>;
}

void FriendButtonController::onCreate() {
    Component::onCreate();
}

void FriendButtonController::onDestroy() {
    cleanUp();
    Component::onDestroy();
}

// The row's subscription ends with it.
void FriendButtonController::cleanUp() {
    _friend = nullptr;
}

void FriendButtonController::resubscribe() {
    // A row can be bound many times, so the earlier subscription is dropped first; otherwise one
    // update could reach it twice.
    eventHub().unsubscribe(this);
    eventHub().subscribe<FriendPresenceUpdatedEvent>(this, &FriendButtonController::showPresence);
}

void FriendButtonController::SetData(const Ref<FriendButtonViewModel>& model) {
    resubscribe();
    // Clearing the other kinds' data keeps a reused row from acting on its former gift or tick
    // callbacks. Summary and friend must be set before showFriend, which reads both.
    _giftData = nullptr;
    _sendGiftData = nullptr;
    _userSummary = model->userSummary;
    _friend = model->socialUserInfo;
    showFriend();
    onFriendInfoEvent();
}

void FriendButtonController::SetData(const Ref<SendGiftButtonViewModel>& model) {
    resubscribe();
    _giftData = nullptr;
    _sendGiftData = model;
    _userSummary = model->userSummary;
    _friend = model->socialUserInfo;
    showFriend();
    onSendGiftEvent();
}

void FriendButtonController::SetData(const Ref<GiftButtonViewModel>& model) {
    resubscribe();
    _giftData = model;
    _sendGiftData = nullptr;
    // Without a friend, the remove and profile presses do nothing on a gift row. Without a
    // summary, presence updates are ignored until fillGiftSummary brings one.
    _userSummary = nullptr;
    _friend = nullptr;
    showPlainName(nameField, translate("battle.label.retrieving"));
    if (profileImage) profileImage->reset();
    if (LevelField) LevelField->setText("0");
    if (LastOnlineField) LastOnlineField->setText("");
    onHasLevel(true);
    const auto senderId = model->pendingGift ? model->pendingGift->senderUserId : std::string();
    if (!senderId.empty()) {
        // The two fetches do not wait for each other, and a failed one leaves its placeholder
        // standing.
        fillGiftSender(senderId).done();
        fillGiftSummary(senderId).done();
    }
    onAcceptGiftEvent();
}

// Guards the answers of both gift fetches. If a row asked about sender A and was then bound to a
// gift from B, A's answer finds B here, gets false and is dropped.
bool FriendButtonController::showsSender(const std::string& senderId) const {
    return alive() && _giftData && _giftData->pendingGift && _giftData->pendingGift->senderUserId == senderId;
}

// The id is taken by value because the coroutine can outlive the caller's string.
Task<> FriendButtonController::fillGiftSender(std::string senderId) {
    Ref<SocialUserInfo> info;
    try {
        info = co_await socialUserService->getSocialUserInfo(senderId);
    } catch (const std::exception&) {
        co_return;
    }
    if (!info || info->userId != senderId || !showsSender(senderId)) co_return;
    showPlainName(nameField, NameUtil::trimToLength(info->name, 14));
    if (profileImage) profileImage->setImageUrl(info->imageUrl).catch_(noOwner, [] {}).done();
}

Task<> FriendButtonController::fillGiftSummary(std::string senderId) {
    Ref<UserSummary> summary;
    try {
        summary = co_await userService->getUserSummary(senderId);
    } catch (const std::exception&) {
        co_return;
    }
    if (!summary || !showsSender(senderId)) co_return;
    _userSummary = summary;
    if (LevelField) LevelField->setText(std::to_string(_userSummary->userLevel));
}

void FriendButtonController::showFriend() {
    if (profileImage) profileImage->reset();
    // Whole, though on one line: unlike a gift row or a profile, this row has room, and its label shrinks to fit.
    showPlainName(nameField, _friend ? NameUtil::trimToLength(_friend->name, 0) : std::string());
    // Someone without a presence entry keeps this blank, so a reused row does not show the former
    // friend's time.
    if (LastOnlineField) LastOnlineField->setText("");
    onHasLevel(bool(_userSummary));
    if (LevelField) LevelField->setText(_userSummary ? std::to_string(_userSummary->userLevel) : std::string());
    if (profileImage && _friend) profileImage->setUserAndImage(_friend).catch_(noOwner, [] {}).done();
    // The service's map is current before the next push arrives.
    if (const auto presence = friendService->GetCurrentPresenceInfos())
        showPresence(FriendPresenceUpdatedEvent{.updatedPresenceInfo = presence});
}

std::string FriendButtonController::getUserID() const {
    return _userSummary ? _userSummary->userId : std::string();
}

void FriendButtonController::localizeText() {
    if (const auto presence = friendService->GetCurrentPresenceInfos())
        showPresence(FriendPresenceUpdatedEvent{.updatedPresenceInfo = presence});
}

void FriendButtonController::showPresence(const FriendPresenceUpdatedEvent& event) {
    if (!_userSummary || _userSummary->userId.empty() || !event.updatedPresenceInfo) return;
    // An update that lacks this friend leaves the row as it was.
    const auto found = event.updatedPresenceInfo->find(_userSummary->userId);
    if (found == event.updatedPresenceInfo->end() || !found->second) return;
    const auto& presence = *found->second;
    if (presence.connected) {
        onOnlineEvent();
        if (LastOnlineField) LastOnlineField->setText(translate("social.friends.online"));
        return;
    }
    // The elapsed time is computed when shown: game time 5000 and lastSeen 4400 give 600 to
    // format. It does not advance by itself; the next update or localizeText computes it anew.
    if (LastOnlineField)
        LastOnlineField->setText(translate(
            "social.friends.last-seen",
            {{"time", TimeUtilFormatter::timeElapsedFormatFriends(TimeUtil::gameTimeNow() - presence.lastSeen)}}));
    onOfflineEvent();
}

void FriendButtonController::onAcceptAndSend() {
    if (_giftData && _giftData->pendingGift) acceptAndSend().done();
}

Task<> FriendButtonController::acceptAndSend() {
    const InputLock lock("SEND_GIFT_LOCK", BusyIndicator::Allowed);
    // Copied before the first wait, since the row may be bound to another gift meanwhile.
    const std::vector<std::string> senders{_giftData->pendingGift->senderUserId};
    const auto origin = acceptAndSendOrigin;
    if (const auto grant = as<ReferralRewardGrant>(_giftData->grant)) {
        const auto claim = rewardService->claimRewardGrants({grant->grantId}, GrantReason::referralBonus);
        postAnalytics("facebook-receive-gift", {{"SENDER", senders.front()}});
        // outcomeOf gives a true value on failure, so the gift in return is sent only after a
        // successful claim and while the row is alive. The analytics event above does not wait for
        // that outcome.
        if (co_await outcomeOf(claim) || !alive()) co_return;
        co_await outcomeOf(giftService->sendInitialGifts(senders));
        co_return;
    }
    // An ordinary gift is accepted and answered in one call, and the header's coins are updated
    // after it succeeds.
    const auto exchange = giftService->acceptAndSend(senders);
    postAnalytics("facebook-receive-gift", {{"SENDER", senders.front()}});
    if (co_await outcomeOf(exchange) || !alive()) co_return;
    if (const auto header = headerBar()) header->updateCoinUI(origin).done();
}

void FriendButtonController::onRemoveFriend(bool block) {
    if (!_friend) return;
    // Without a block the removal starts at once; with one, a modal takes over. Rows share the set
    // of running removals, so another row of the same friend ignores the press too.
    if (!block) {
        if (!removalsOnTheirWay.contains(_friend->userId)) removeFriend(_friend->userId).done();
        return;
    }
    SceneUtils::LoadSceneAsyncAndShow<UIBlockFriendController>(
        "ui_modal_unfriendBlockfriend", makeRef<UIBlockFriendController::FriendSetupData>(_friend))
        .done();
}

Task<> FriendButtonController::removeFriend(std::string friendId) {
    // A refusal is a failure too, though the call came back.
    removalsOnTheirWay.insert(friendId);
    // Also when the row goes away with its call.
    const struct Done {
        // The guard keeps its own copy of the id and its destructor touches just the shared set,
        // so it needs nothing from the row.
        std::string id;
        ~Done() { removalsOnTheirWay.erase(id); }
    } done{friendId};
    const auto refusal = friendService->removeFriend(friendId, false);
    // The result is read only if the call did not fail. A call that came back with a refusal gives
    // false, as an error does, and both show the issue.
    const bool removed = !co_await outcomeOf(refusal) && !refusal.result();
    if (!removed) showRemoveFriendIssue();
}

void FriendButtonController::onCheck() {
    // Friend and gift rows have no _sendGiftData, so a tick does nothing there. The row passes
    // itself to tell the callback which entry was ticked.
    if (_sendGiftData && _sendGiftData->onCheckBox) _sendGiftData->onCheckBox(this);
}

void FriendButtonController::onUncheck() {
    if (_sendGiftData && _sendGiftData->onUncheckBox) _sendGiftData->onUncheckBox(this);
}

void FriendButtonController::onViewProfile() {
    if (_friend) openProfileOf(_friend->userId).done();
}

} // namespace tidelark
