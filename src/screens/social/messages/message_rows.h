// The inbox's rows: a news message, and a message that carries a reward.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace tidelark {

class Image;
class Label;
class MessagingServiceApi;
class RewardServiceApi;
class UISpriteManager;
class WebImage;
struct MessageItem;

class NewsMessageController : public Component {
public:
    void SetData(Ref<MessageItem> messageItem);
    void onPress();

private:
    DESCRIBED;

    Task<> open(Ref<MessageItem> item);

    Handle<Label> title, description, timeStamp;
    Handle<WebImage> image;
    Ref<MessageItem> messageItem;
    Needs<MessagingServiceApi> messagingService;
};

class MessagesRewardsController : public Component {
public:
    void SetData(Ref<MessageItem> messageItem);
    void onPress();
    void setImageUrl(const std::string& url);
    void setDescription(const std::string& text);

    const Ref<MessageItem>& item() const { return messageItem; }

private:
    DESCRIBED;

    Task<> open(Ref<MessageItem> item);
    void showCurrency(int currencyType, const std::string& titleKey, const std::string& amount);

    Handle<WebImage> image;
    /// The currency's own picture, in place of the web one.
    Handle<Image> icon;
    Handle<Label> qty, title;
    Ref<MessageItem> messageItem;
    Needs<MessagingServiceApi> messagingService;
    Needs<RewardServiceApi> rewardService;
    Needs<UISpriteManager> uiSpriteManager;
};

/// The rewards of one claim, or none when it failed or the item is not one that the inbox claims. The services are
/// the calling screen's.
Promise<std::vector<Ref<struct RewardedItem>>> claimInboxReward(const Ref<MessageItem>& item, bool claimAccepted,
                                                                const Handle<RewardServiceApi>& rewardService,
                                                                const Handle<MessagingServiceApi>& messagingService);

/// Whether a claim of this reward is on its way; the rows are rebuilt meanwhile, so this outlives them.
bool isInboxRewardBeingClaimed(const Ref<MessageItem>& item);

} // namespace tidelark
