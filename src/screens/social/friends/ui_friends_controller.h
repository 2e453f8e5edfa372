// The friends tab of the social screen, the friend code screen, and the confirmation before blocking a friend.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class FriendServiceApi;
class Label;
class LocLabel;
class ProfilePicController;
class SocialUserServiceApi;
class TextInput;
class UserServiceApi;
struct FriendData;
struct FriendDataUpdatedEvent;
struct SocialUserInfo;

/// The modal that says a friend could not be removed or blocked.
void showRemoveFriendIssue();
/// Another player's profile.
Task<> openProfileOf(std::string userId);

class UIFriendsController : public Component {
public:
    void setTabActive(bool isActive);
    void onAddFriendButton();

    void onCreate() override;

private:
    DESCRIBED;

    void handleFriendData(const FriendDataUpdatedEvent& event);
    Task<> refresh();

    Event<> onHasNoFriends, onHasFriends;
    Handle<LocLabel> tabTitle;
    Handle<BelGeneralScrollAdapter> friendsList;
    Handle<Label> totalFriendsField;
    bool isTabActive = false;
    Ref<FriendData> updatedFriendData;
    /// Each refresh takes the next number; one that ends after a later one has set the list is dropped.
    int _refreshes = 0;
    int _shownRefresh = 0;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

class UIFriendRequestController : public UISimpleSceneController {
public:
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;

    void onCopyCode();
    void onPaste();
    void onSubmit();

private:
    DESCRIBED;

    Task<> submit(std::string code);
    void showInvalidCode(const std::string& errorCode);
    std::string ownCode() const;

    Event<> onError, onFriendRequestSent, onLoading;
    Handle<Label> friendCodeField;
    Handle<TextInput> friendRequestInputField;
    Handle<Label> invalidKeyTextField;
    std::string previousFriendsCodeInput;
    Needs<FriendServiceApi> friendService;
    Needs<UserServiceApi> userService;
};

class UIBlockFriendController : public UISimpleSceneController {
public:
    struct FriendSetupData : ISetupData {
        explicit FriendSetupData(Ref<SocialUserInfo> friendData) : friendData(std::move(friendData)) {}
        Ref<SocialUserInfo> friendData;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    void onConfirmBlock();

private:
    DESCRIBED;

    Task<> block();

    Handle<Label> nameField;
    Handle<ProfilePicController> imageField;
    Ref<SocialUserInfo> friendData;
    Needs<FriendServiceApi> friendService;
};

} // namespace tidelark
