/*
 * Switches between the tabs of the social screen and offers the link to a social network and the
 * invitation. Showing the screen subscribes it to friend data changes, and dismissing it ends
 * that, so the network offer stays current in between. Tab presses only pass on which tab is
 * active, and the invitation goes out through the share controller with a code that names the
 * player.
 */
#include "screens/social/ui_social_controller.h"

#include "analytics/analytics_service_api.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "screens/social/account/ui_account_management_modal_controller.h"
#include "screens/social/friends/ui_friends_controller.h"
#include "screens/social/gifts/ui_gifts_controller.h"
#include "screens/social/messages/ui_messages_controller.h"
#include "screens/social/share/share_controller.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "social/friends/friend_service_api.h"
#include "social/links/referral_service.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(UISocialController, UISimpleSceneController) {
    FIELDS(enableFacebookOffer, disableFacebookOffer, messagesTab, friendsTab, giftsTab, sendGiftsTab, shareController);
    METHODS(onMessagesTabPress, onFriendsTabPress, onGiftTabPress, onSendGiftsTabPress, connectToFacebook,
            onInvitePressed);
    NEEDS(friendService, userService);
}

Task<> UISocialController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> UISocialController::ShowAsync() {
    postAnalytics("enter-menu", {{"MENU", "SOCIALS"}});
    // The event covers later changes only, so the offer is also set once by hand below, before the
    // base class shows the screen.
    eventHub().subscribe<FriendDataUpdatedEvent>(this, &UISocialController::showFacebookOffer);
    showFacebookOffer();
    co_await UISimpleSceneController::ShowAsync();
}

Task<> UISocialController::DismissAsync() {
    // Unsubscribes before the base class starts its work, so that no friend update reaches a
    // screen on its way out.
    cleanUp();
    co_await UISimpleSceneController::DismissAsync();
}

void UISocialController::cleanUp() {
    // The hub may already be gone when the screen is cleaned up.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

// One enabled network of whatever kind counts as connected, not Facebook alone.
bool UISocialController::isFBConnected() const {
    return !friendService->getEnabledSocialNetworks().empty();
}

void UISocialController::showFacebookOffer() {
    // Each call raises exactly one of the two events, so a repeated update just sets the same
    // state again.
    isFBConnected() ? disableFacebookOffer() : enableFacebookOffer();
}

void UISocialController::onMessagesTabPress() {
    if (messagesTab) messagesTab->showMessages();
    if (friendsTab) friendsTab->setTabActive(false);
    if (giftsTab) giftsTab->setTabActive(false);
    if (sendGiftsTab) sendGiftsTab->setTabActive(false);
}

void UISocialController::onFriendsTabPress() {
    if (friendsTab) friendsTab->setTabActive(true);
    if (giftsTab) giftsTab->setTabActive(false);
    if (sendGiftsTab) sendGiftsTab->setTabActive(false);
}

void UISocialController::onGiftTabPress() {
    if (giftsTab) giftsTab->setTabActive(true);
    if (friendsTab) friendsTab->setTabActive(false);
    if (sendGiftsTab) sendGiftsTab->setTabActive(false);
}

void UISocialController::onSendGiftsTabPress() {
    if (sendGiftsTab) sendGiftsTab->setTabActive(true);
    if (friendsTab) friendsTab->setTabActive(false);
    if (giftsTab) giftsTab->setTabActive(false);
}

void UISocialController::connectToFacebook() {
    // Not awaited: the offer here changes only when a FriendDataUpdatedEvent arrives, not when the
    // modal closes.
    SceneUtils::LoadSceneAsyncAndShow<UIAccountManagementModalController>(
        "ui_modal_secureAccount", makeRef<UIAccountManagementModalController::SetupData>(SNID::FACEBOOK))
        .done();
}

void UISocialController::onInvitePressed() {
    if (!shareController) return;
    const auto user = userService->getUser();
    // Without a referral record the code is empty, and the invitation carries the player's id.
    std::string code = user && user->referralUserData ? user->referralUserData->code : std::string();
    // With referral code "AB12" the message carries "AB12"; with no record or an empty code, a
    // player with id "77" sends "77".
    if (code.empty() && user) code = user->id;
    // "friend-invite" must match the text that ShareController::sendAnalyticsInviteShare() tests
    // for, or the share is not counted.
    shareController->launchShareModal("friend-invite", translate("social.invite.friends.subject"),
                                      translate("social.invite.friends.msg", {{"referral_code", code}}));
}

} // namespace tidelark
