/*
 * Fills the friends tab from service look-ups, sends friend codes typed or pasted by the player,
 * and blocks a friend after a confirmation. Friend data reaches the tab as events: the newest is
 * stored and starts a refresh, which does nothing until data has come and the tab is active. A
 * refresh waits for its look-ups and then replaces the rows in one go. The code screen checks
 * limits, repeats and the player's own code before it calls the friend service. Both dialogs check
 * after a service call that they are still valid before they change or dismiss themselves.
 */
#include "screens/social/friends/ui_friends_controller.h"

#include "connection/accounts/social_user_info.h"
#include "connection/service_exception.h"
#include "core/events/event_hub.h"
#include "core/localization/loc_label.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/strings/utf8.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "platform/phone/clipboard.h"
#include "platform/phone/phone.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/social/friends/friend_button_controller.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/player/user_summary.h"
#include "services/progression/gifts/gift_service_api.h"
#include "social/friends/friend_service_api.h"
#include "social/links/referral_service.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

#include <algorithm>
#include <cctype>

namespace tidelark {

DESCRIBE(UIFriendsController, Component) {
    FIELDS(onHasNoFriends, onHasFriends, tabTitle, friendsList, totalFriendsField);
    METHODS(setTabActive, onAddFriendButton);
    NEEDS(socialUserService, userService);
}

DESCRIBE(UIFriendRequestController, UISimpleSceneController) {
    FIELDS(onError, onFriendRequestSent, onLoading, friendCodeField, friendRequestInputField, invalidKeyTextField);
    METHODS(onCopyCode, onPaste, onSubmit);
    NEEDS(friendService, userService);
}

DESCRIBE(UIBlockFriendController, UISimpleSceneController) {
    FIELDS(nameField, imageField);
    METHOD(onConfirmBlock);
    NEEDS(friendService);
}

namespace {

std::string upper(std::string text) {
    // std::toupper is undefined for negative values, so each byte goes in as unsigned char; a
    // plain char above 127 could be negative.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::string trimmed(const std::string& text) {
    // With "  AB12\n" the first kept index is 2 and the last is 5, so 5 - 2 + 1 = 4 characters
    // remain: "AB12". Text of nothing but blanks has no first index and gives an empty string.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void alert(const std::string& key) {
    GenericPopup::show(translate("common.alert"), translate(key)).done();
}

int maxFriends() {
    const auto config = cachedGameData()->friendConfig;
    // Without a friend config the limit is 0, and since callers test with >=, even a player with
    // no friends (0 >= 0) then counts as full.
    return config ? config->maxFriends : 0;
}

} // namespace

void showRemoveFriendIssue() {
    GenericPopup::show(translate("social.remove-friend-issue-title"), translate("social.remove-friend-issue-message"))
        .done();
}

// The friends tab

void UIFriendsController::onCreate() {
    Component::onCreate();
    eventHub().subscribe<UserGiftDataUpdatedEvent>(this, [this] { refresh().done(); });
    eventHub().subscribe<FriendDataUpdatedEvent>(this, &UIFriendsController::handleFriendData);
}

void UIFriendsController::setTabActive(bool isActive) {
    // The flag must be set before refresh() is called, because refresh() returns at once while the
    // tab is inactive.
    isTabActive = isActive;
    if (!isActive) {
        onHasFriends();
        return;
    }
    if (tabTitle) tabTitle->setLocKey("social.tab-friends");
    refresh().done();
}

void UIFriendsController::handleFriendData(const FriendDataUpdatedEvent& event) {
    // Stored even while the tab is inactive, so that the next setTabActive(true) has data to show
    // without waiting for another event.
    updatedFriendData = event.updatedFriendData;
    refresh().done();
}

void UIFriendsController::onAddFriendButton() {
    SceneUtils::LoadSceneAsyncAndShow("ui_modalMenu_friendcode").done();
}

Task<> UIFriendsController::refresh() {
    if (!updatedFriendData || !isTabActive) co_return;
    const int refreshNumber = ++_refreshes;
    const auto data = updatedFriendData;
    const bool maxedOut = int(data->friends.size()) >= maxFriends();
    // Both lists are shared with the callbacks. If one look-up fails and this coroutine ends
    // early, the others can still finish and append without touching a dead local.
    auto requests = makeRef<std::vector<Ref<SimpleBaseModel>>>();
    auto friends = makeRef<std::vector<Ref<SimpleBaseModel>>>();
    std::vector<Promise<>> pending;
    const Handle<UIFriendsController> self(this);

    for (const auto& message : data->receivedFriendRequestMessages()) {
        const auto userId = message->userId;
        pending.push_back(socialUserService->getSocialUserInfo(userId).then(
            self, [requests, userId, maxedOut](const Ref<SocialUserInfo>& info) {
                // An answer without info, or for another user than the one asked about, adds no
                // row and does not fail the refresh.
                if (!info || info->userId != userId) return;
                auto row = makeRef<FriendButtonViewModel>();
                row->socialUserInfo = info;
                row->isRequestedAsFriend = true;
                row->amIMaxedOutOnFriends = maxedOut;
                requests->push_back(row);
            }));
    }
    // A friend row needs two look-ups in turn. The inner promise is returned, so the entry in
    // pending settles only once the summary has come and the row is added.
    for (const auto& [friendId, _] : data->friends) {
        pending.push_back(socialUserService->getSocialUserInfo(friendId).then(
            self, [friends, self](const Ref<SocialUserInfo>& info) -> Promise<> {
                if (!info) return Promise<>::resolved();
                return self->userService->getUserSummary(info->userId)
                    .then(self, [friends, info](const Ref<UserSummary>& summary) {
                        auto row = makeRef<FriendButtonViewModel>();
                        row->socialUserInfo = info;
                        row->userSummary = summary;
                        friends->push_back(row);
                    });
            }));
    }
    // A failed look-up abandons this refresh: the list keeps what it had.
    if (co_await outcomeOf(whenAll(pending)) || !alive()) co_return;
    // A later refresh has shown newer data already.
    if (refreshNumber < _shownRefresh) co_return;
    // If refresh 2 ends first, this becomes 2, and refresh 1 then stops at 1 < 2. If refresh 1
    // ends first it is shown and later replaced, so a failing refresh 2 does not cost the player
    // the result of refresh 1.
    _shownRefresh = refreshNumber;

    // Requests come before friends. Within each group the order is that in which the look-ups
    // finished, not that of the friend data.
    std::vector<Ref<SimpleBaseModel>> rows = *requests;
    rows.insert(rows.end(), friends->begin(), friends->end());
    if (friendsList) friendsList->data.ResetItems(rows);
    if (totalFriendsField) totalFriendsField->setText(std::to_string(rows.size()));
    rows.empty() ? onHasNoFriends() : onHasFriends();
}

// The friend code screen

std::string UIFriendRequestController::ownCode() const {
    const auto user = userService->getUser();
    // A player whose referral record has not come yet has no code of its own.
    return user && user->referralUserData ? user->referralUserData->code : std::string();
}

Task<> UIFriendRequestController::SetupAsync(Ref<ISetupData> setupData) {
    if (friendCodeField) {
        friendCodeField->setRichText(false);
        friendCodeField->setText(ownCode());
    }
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
}

void UIFriendRequestController::onCopyCode() {
    if (friendCodeField) phone<Clipboard>().setText(friendCodeField->text());
}

void UIFriendRequestController::onPaste() {
    if (!friendRequestInputField) return;
    // A code comes in a message from another player; it goes in as typing would take it: on one line, no longer than
    // the field.
    auto pasted = toCodePoints(trimmed(phone<Clipboard>().text()));
    // Trimming cleans only the ends; this removes breaks inside the text, so "AB\nCD" becomes
    // "ABCD".
    std::erase_if(pasted, NameUtil::breaksLine);
    // A maxLength of 0 or less means no limit; the max() also keeps a negative value from turning
    // into a huge size_t. The cut counts code points, not bytes, so it cannot split a UTF-8
    // character: with a limit of 10, a text of 12 keeps its first 10.
    if (const auto limit = std::size_t(std::max(friendRequestInputField->maxLength, 0)); limit && pasted.size() > limit)
        pasted.resize(limit);
    // When nothing usable is on the clipboard, what the player has typed stays.
    if (!pasted.empty()) friendRequestInputField->setText(toUtf8(pasted));
}

void UIFriendRequestController::onSubmit() {
    const auto config = cachedGameData()->friendConfig;
    const int maxRequests = config ? config->maxFriendRequests : 0;
    const auto code = friendRequestInputField ? friendRequestInputField->text() : std::string();
    // The two limits are tested before the code itself, so a full player gets the alert even with
    // an empty field.
    if (int(friendService->getFriends().size()) >= maxFriends())
        return alert("social.invite.friends.MAX_FRIENDS_REACHED");
    if (int(friendService->getSentFriendRequestMessages().size()) >= maxRequests)
        return alert("social.max-friend-requests");
    // The same code twice in a row is dropped without a message. Submitting an empty field resets
    // the memory, after which that code is accepted again.
    if (code == previousFriendsCodeInput || code.empty()) {
        previousFriendsCodeInput = code;
        return;
    }
    const auto own = ownCode();
    // Case is ignored, so "ab12" matches an own code of "AB12". An own code that is not known yet
    // is skipped. This path does not store the input, so a second try alerts again.
    if (!own.empty() && upper(code) == upper(own)) return alert("social.invite.friends.SELF_ID");
    submit(code).done();
}

Task<> UIFriendRequestController::submit(std::string code) {
    // The lock lives in the coroutine frame, so it is held across the wait and released on every
    // way out.
    const InputLock lock("SUBMIT_FRIEND_CODE_LOCK", BusyIndicator::Allowed);
    previousFriendsCodeInput = code;
    // There are three outcomes: a thrown exception, a returned refusal with its own error code,
    // and null for success.
    Ref<ServiceException> refusal;
    bool failed = false;
    try {
        refusal = co_await friendService->consumeFriendReferralCode(code);
    } catch (const std::exception&) {
        failed = true;
    }
    // The screen may have closed during the wait; its events and fields must not be used then.
    if (isInvalid()) co_return;
    onLoading();
    if (failed) showInvalidCode("exception");
    else if (refusal) showInvalidCode(refusal->errorCode);
    else {
        onFriendRequestSent();
        if (friendRequestInputField) friendRequestInputField->setText("");
    }
}

void UIFriendRequestController::showInvalidCode(const std::string& errorCode) {
    onError();
    if (friendRequestInputField) friendRequestInputField->setText("");
    // The error code completes the translation key: a thrown failure arrives as "exception" and
    // looks up "social.invite.friends.exception".
    if (invalidKeyTextField) invalidKeyTextField->setText(translate("social.invite.friends." + errorCode));
}

// The block confirmation

Task<> UIBlockFriendController::SetupAsync(Ref<ISetupData> setupData) {
    const auto given = ConvertSetupData<FriendSetupData>(setupData);
    // Setup data without a friend leaves an earlier friendData in place.
    if (given && given->friendData) friendData = given->friendData;
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
    // With no friend there is nothing to confirm, so the dialog closes, but only after the base
    // setup has finished.
    if (!friendData) Dismiss();
}

Task<> UIBlockFriendController::ShowAsync() {
    if (friendData) {
        if (imageField) imageField->setImageUrl(friendData->imageUrl).catch_(noOwner, [] {}).done();
        if (nameField) {
            // The name is another player's text; with rich text off, any markup in it shows as
            // plain characters.
            nameField->setRichText(false);
            nameField->setText(NameUtil::trimToLength(friendData->name, 14));
        }
    }
    co_await UISimpleSceneController::ShowAsync();
}

void UIBlockFriendController::onConfirmBlock() {
    // block() reads friendData without a check, so this test has to stay in front of it.
    if (friendData) block().done();
}

Task<> UIBlockFriendController::block() {
    const auto refusal = friendService->removeFriend(friendData->userId, true);
    // outcomeOf() turns a failure into a value instead of throwing. The result is read only if
    // there was none, and a non-null result is a refusal.
    const bool blocked = !co_await outcomeOf(refusal) && !refusal.result();
    // A refusal is shown like a failure: the friend is still there.
    if (!blocked) showRemoveFriendIssue();
    if (!isInvalid()) Dismiss();
}

// Another player's profile

Task<> openProfileOf(std::string userId) {
    constexpr auto scene = "ui_modalMenu_userProfile";
    if (refusesMissingScreen(scene)) co_return;
    co_await SceneUtils::LoadSceneAsyncAndShow<UIUserProfileModalController>(
        scene, makeRef<UIUserProfileModalController::SetupData>(std::move(userId)));
}

} // namespace tidelark
