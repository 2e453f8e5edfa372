// The social screen's inbox tab: news, rewards to collect, the promo code, the messages of the day and the game's
// pages elsewhere.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "services/progression/inbox/messaging_service_api.h"

namespace tidelark {

class FTUEManager;
class MessagingServiceApi;
class RewardServiceApi;
class SocialUserServiceApi;
class UserServiceApi;
class MessagesRewardsController;
class NewsMessageController;
class Node;
struct MessageItem;

// The rows are a picture of state held elsewhere: the last message event and the user's grants.
// Change that state and call refreshUI rather than editing rows in place.
class UIMessagesController : public Component, public ILocalization {
public:
    void showMessages();
    void OnCollectAll();
    void OnPromoCodeButtonPressed();
    void onViewOffersButtonPressed();
    void OnSocialPressed(const std::string& socialKey);
    // The rows are built again instead of being translated where they stand.
    void localizeText() override { refreshUI(); }

    void onCreate() override;

private:
    DESCRIBED;

    // Replaces every row, so a row handle held from before tests false afterwards.
    void refreshUI();
    void addRewardRow(const Ref<MessageItem>& item);
    Task<> showFriendPicture(Handle<MessagesRewardsController> row, std::string userId);
    Task<> collectAll(std::vector<Ref<MessageItem>> items);

    Event<> onNoOffers, onOffers, isRewards, isNoRewards;
    Handle<Node> newsContainer;
    Handle<NewsMessageController> newsTemplate;
    Handle<Node> noNewsObject;
    Handle<Node> rewardContainer;
    Handle<MessagesRewardsController> rewardTemplate;

    // What a collect-all will claim, in the same order as rewardItems; addRewardRow fills both.
    std::vector<Ref<MessageItem>> rewardMessageItemsToClaim;
    std::vector<Handle<NewsMessageController>> newsItems;
    std::vector<Handle<MessagesRewardsController>> rewardItems;
    /// Empty until the first list.
    MessagingUpdatedEvent lastMessagingUpdatedEvent;
    // True from the start of a collect-all until its last claim has ended, whether that claim
    // succeeded or failed.
    bool _collecting = false;
    Needs<FTUEManager> ftueManager;
    Needs<MessagingServiceApi> messagingService;
    Needs<RewardServiceApi> rewardService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
