// The social screen's two gift tabs: gifts received from friends, and first gifts to send to them.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class FriendButtonController;
class FriendServiceApi;
class GiftServiceApi;
class Label;
class LocLabel;
class RectTransform;
class SocialUserServiceApi;
class UserServiceApi;
struct GiftUserData;
struct UserGiftDataUpdatedEvent;

// Holds the last gift data it was sent and rebuilds the whole list from it, so a change of
// language needs no new data.
class UIGiftsController : public Component, public ILocalization {
public:
    void setTabActive(bool isActive);
    void onAcceptAndSendAll();
    /// The count of gifts is written into its sentence.
    void localizeText() override { refresh(); }

    void onCreate() override;

private:
    DESCRIBED;

    void refresh();
    Task<> acceptAll();

    Event<> onNoGifts, onGifts;
    // Handed to the header bar's coin update once the gifts have been accepted.
    Handle<RectTransform> acceptAndSendAllOrigin;
    Handle<LocLabel> tabTitle;
    Handle<BelGeneralScrollAdapter> giftList;
    Handle<Label> rewardSummaryLabel;
    Handle<Label> coinsSummaryLabel;
    bool isTabActive = false;
    // Null until the first gift event; refresh() and onAcceptAndSendAll() do nothing before that.
    Ref<GiftUserData> giftUserData;
    Needs<GiftServiceApi> giftService;
};

class UISendGiftsController : public Component {
public:
    // The most user ids that go into one send call.
    static constexpr int MAX_FRIENDS = 50;
    static constexpr const char* PENDING_SEND_GIFTS_KEY = "PENDING_SEND_GIFTS";

    void setTabActive(bool isActive);
    // Starts the refresh without waiting for it, for callers that cannot await.
    void refreshList() { refresh().done(); }
    void onAddUserToGiftList(FriendButtonController* row);
    void onRemoveUserFromGiftList(FriendButtonController* row);
    void handleSendRequest();

    void onCreate() override;

private:
    DESCRIBED;

    Task<> refresh();
    Task<> send(std::vector<std::string> ids);
    // Raises one of two events, depending on whether anybody is ticked.
    void showTicked();

    Event<> onGiftsChecked, onNoGiftsChecked, onShowNoGiftsText, onHideNoGiftsText;
    Handle<LocLabel> tabTitle;
    Handle<BelGeneralScrollAdapter> sendGiftsScrollView;
    Handle<Label> sendGiftsCount;
    bool isTabActive = false;
    // In order of ticking, since a send takes from the front. Refreshing the rows or leaving the
    // tab does not clear it; sending does.
    std::vector<std::string> UserIDsToSendGifts;
    // The number of the newest refresh; an older one compares its own number with this after its
    // wait and gives up.
    int _refreshes = 0;
    Needs<FriendServiceApi> friendService;
    Needs<GiftServiceApi> giftService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
