// One row of the social lists: a friend, a friend who can be sent a first gift, or a gift received from a friend.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "services/progression/gifts/gift_user_data.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

class FriendButtonController;
class FriendServiceApi;
class GiftServiceApi;
class Label;
class ProfilePicController;
class RectTransform;
class RewardServiceApi;
class SocialUserServiceApi;
class UserServiceApi;
struct FriendPresenceUpdatedEvent;
struct RewardGrant;
struct SocialUserInfo;
struct UserSummary;

/// A friend, or a received friend request, which has no summary.
struct FriendButtonViewModel : SimpleBaseModel {
    FriendButtonViewModel() : SimpleBaseModel("FriendRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<SocialUserInfo> socialUserInfo;
    Ref<UserSummary> userSummary;
    bool isRequestedAsFriend = false;
    bool amIMaxedOutOnFriends = false;
};

/// A friend to whom a first gift may go. The callbacks take the row that was ticked or unticked.
struct SendGiftButtonViewModel : SimpleBaseModel {
    SendGiftButtonViewModel() : SimpleBaseModel("SendGiftRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<SocialUserInfo> socialUserInfo;
    Ref<UserSummary> userSummary;
    bool isEligibleForGift = false;
    Action<FriendButtonController*> onCheckBox;
    Action<FriendButtonController*> onUncheckBox;
};

/// A coin gift waiting for the player.
struct GiftButtonViewModel : SimpleBaseModel {
    GiftButtonViewModel() : SimpleBaseModel("GiftRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<GiftEntry> pendingGift;
    Ref<RewardGrant> grant;
};

class FriendButtonController : public Component, public ILocalization {
public:
    /// Says again when the friend was last seen.
    void localizeText() override;
    void SetData(const Ref<FriendButtonViewModel>& model);
    void SetData(const Ref<SendGiftButtonViewModel>& model);
    void SetData(const Ref<GiftButtonViewModel>& model);

    /// Empty without a summary.
    std::string getUserID() const;

    void onAcceptAndSend();
    void onRemoveFriend(bool block);
    void onCheck();
    void onUncheck();
    /// Opens the friend's profile.
    void onViewProfile();

    void onCreate() override;
    void onDestroy() override;
    void cleanUp();

private:
    DESCRIBED;

    void resubscribe();
    void showFriend();
    void showPresence(const FriendPresenceUpdatedEvent& event);
    Task<> fillGiftSender(std::string senderId);
    Task<> fillGiftSummary(std::string senderId);
    Task<> acceptAndSend();
    Task<> removeFriend(std::string friendId);
    bool showsSender(const std::string& senderId) const;

    Handle<Label> nameField;
    Handle<Label> LevelField;
    Handle<Label> LastOnlineField;
    Handle<ProfilePicController> profileImage;
    Handle<RectTransform> acceptAndSendOrigin;
    Event<> onFriendInfoEvent, onSendGiftEvent, onAcceptGiftEvent, onOnlineEvent, onOfflineEvent;
    /// A received request has no level to show.
    Event<bool> onHasLevel;

    Ref<SocialUserInfo> _friend;
    Ref<UserSummary> _userSummary;
    Ref<GiftButtonViewModel> _giftData;
    Ref<SendGiftButtonViewModel> _sendGiftData;
    Needs<FriendServiceApi> friendService;
    Needs<GiftServiceApi> giftService;
    Needs<RewardServiceApi> rewardService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
