// The social screen: the inbox, friends, gifts received and gifts to send, each a tab of its own that keeps itself
// current; the screen switches them and offers the invitation and the link to a social network.
// Interface: the menu and the navigation bar open it.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class UserServiceApi;
class FriendServiceApi;
class ShareController;
class UIFriendsController;
class UIGiftsController;
class UIMessagesController;
class UISendGiftsController;

class UISocialController : public UISimpleSceneController {
public:
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

    void onMessagesTabPress();
    void onFriendsTabPress();
    void onGiftTabPress();
    void onSendGiftsTabPress();
    void connectToFacebook();
    void onInvitePressed();

    bool isFBConnected() const;

private:
    DESCRIBED;

    void showFacebookOffer();
    void cleanUp();

    Event<> enableFacebookOffer, disableFacebookOffer;
    Handle<UIMessagesController> messagesTab;
    Handle<UIFriendsController> friendsTab;
    Handle<UIGiftsController> giftsTab;
    Handle<UISendGiftsController> sendGiftsTab;
    Handle<ShareController> shareController;
    Needs<FriendServiceApi> friendService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
