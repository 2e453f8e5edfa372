/*
 * Shows the inbox as two lists, news and rewards, torn down and built again when the message list
 * or the player's grants change. refreshUI makes the rows: it combines the messages of the last
 * update event with the grants held by the user, and addRewardRow also records which items a
 * collect-all will claim. Collecting starts the claims together, gathers what they give into one
 * list and hands that to a single reveal. A refresh can replace the rows while a claim or a
 * picture request is running, so those tasks work on their own copies and handles.
 */
#include "screens/social/messages/ui_messages_controller.h"

#include "analytics/analytics_service_api.h"
#include "connection/accounts/social_user_info.h"
#include "core/events/event_hub.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/templates/instantiate.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/phone/link_opener.h"
#include "platform/phone/phone.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "screens/social/messages/message_rows.h"
#include "screens/store/offers/messaging_processor.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/messages/grant_message_items.h"
#include "services/player/messages/message_item.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

DESCRIBE(UIMessagesController, Component) {
    FIELDS(onNoOffers, onOffers, isRewards, isNoRewards, newsContainer, newsTemplate, noNewsObject, rewardContainer,
           rewardTemplate);
    METHODS(showMessages, OnCollectAll, OnPromoCodeButtonPressed, onViewOffersButtonPressed, OnSocialPressed);
    NEEDS(ftueManager, messagingService, rewardService, socialUserService, userService);
}

void UIMessagesController::onCreate() {
    Component::onCreate();
    // Only this event brings messages, so it is kept whole. The two grant events below redraw from
    // the kept copy together with the user's current grants.
    eventHub().subscribe<MessagingUpdatedEvent>(this, [this](const MessagingUpdatedEvent& event) {
        lastMessagingUpdatedEvent = event;
        refreshUI();
    });
    eventHub().subscribe<ClaimedRewardGrantsEvent>(this, &UIMessagesController::refreshUI);
    eventHub().subscribe<GlobalRewardsToClaimUpdatedEvent>(this, &UIMessagesController::refreshUI);
}

void UIMessagesController::showMessages() {
    postAnalytics("enter-menu", {{"MENU", "MESSAGES"}});
    refreshUI();
    const auto messaging = messagingService.get();
    // The messages of the day are read only after isInitialized() holds. Offers are announced when
    // there is at least one and isFTUEComplete() is true; otherwise onNoOffers is raised.
    const bool hasMotds = messaging->isInitialized() && !messaging->getMotds().empty();
    hasMotds&& ftueManager.get()->isFTUEComplete() ? onOffers() : onNoOffers();
}

void UIMessagesController::refreshUI() {
    // Emptied first because addRewardRow fills it again along with rewardItems. Without this, each
    // refresh would add the same rewards once more and a collect-all would go through the repeats.
    rewardMessageItemsToClaim.clear();
    // std::exchange empties the member before the old nodes are destroyed, so newsItems.empty()
    // further down speaks of the new rows only.
    for (const auto& row : std::exchange(newsItems, {}))
        if (row) row->node()->destroy();
    for (const auto& message : lastMessagingUpdatedEvent.messages) {
        if (!message || !message->isNewsItem() || !newsTemplate) continue;
        const auto row = instantiate(newsTemplate, newsContainer);
        row->SetData(message);
        row->node()->setActive(true);
        newsItems.push_back(row);
    }
    if (noNewsObject) noNewsObject->setActive(newsItems.empty());

    for (const auto& row : std::exchange(rewardItems, {}))
        if (row) row->node()->destroy();
    for (const auto& message : lastMessagingUpdatedEvent.messages)
        if (message && message->isRewardItem()) addRewardRow(message);

    // Without a user or a rewards record the grants stay empty, and only rewards from the message
    // list are shown.
    const auto user = userService->getUser();
    std::vector<Ref<RewardGrant>> grants;
    if (user && user->rewards) grants = user->rewards->rewardsToClaim;
    // A grant becomes a row only when both its class and its reason match. The three passes also
    // fix the order: rewards from messages, then admin grants, sent referrals and accepted
    // referrals.
    for (const auto& grant : grants)
        if (const auto admin = as<AdminRewardGrant>(grant); admin && grant->reason == GrantReason::adminGrant)
            addRewardRow(makeRef<AdminRewardMessageItem>(admin));
    for (const auto& grant : grants)
        if (const auto sent = as<SentReferralRewardGrant>(grant);
            sent && grant->reason == GrantReason::sentReferralBonus) {
            addRewardRow(makeRef<SentReferralRewardMessageItem>(sent));
            if (!sent->userId.empty()) showFriendPicture(rewardItems.back(), sent->userId).done();
        }
    for (const auto& grant : grants)
        if (const auto accepted = as<AcceptedReferralRewardGrant>(grant);
            accepted && grant->reason == GrantReason::acceptedReferralBonus) {
            addRewardRow(makeRef<AcceptedReferralRewardMessageItem>(accepted));
            if (!accepted->referrerUserId.empty())
                showFriendPicture(rewardItems.back(), accepted->referrerUserId).done();
        }
    rewardItems.empty() ? isNoRewards() : isRewards();
}

// Keeps rewardItems and rewardMessageItemsToClaim in step: both grow here by one, or neither does
// when there is no template.
void UIMessagesController::addRewardRow(const Ref<MessageItem>& item) {
    if (!rewardTemplate) return;
    const auto row = instantiate(rewardTemplate, rewardContainer);
    row->SetData(item);
    row->node()->setActive(true);
    rewardItems.push_back(row);
    rewardMessageItemsToClaim.push_back(item);
}

// The row and the id are taken by value because the caller does not wait, and its grants are gone
// by the time the answer arrives.
Task<> UIMessagesController::showFriendPicture(Handle<MessagesRewardsController> row, std::string userId) {
    Ref<SocialUserInfo> info;
    try {
        info = co_await socialUserService->getSocialUserInfo(userId);
    } catch (const std::exception&) {
        co_return;
    }
    // A refresh may have destroyed the row during the request; the handle then tests false and the
    // picture is dropped.
    if (row && info) row->setImageUrl(info->imageUrl);
}

void UIMessagesController::OnCollectAll() {
    // A second press while the claims are on their way would only be refused.
    if (!rewardMessageItemsToClaim.empty() && !_collecting) collectAll(rewardMessageItemsToClaim).done();
}

// Takes the items by value, since a refresh during the claims clears the member list. The results
// sit in a shared vector that the handlers keep alive, as they have no owner and may run after the
// screen has gone.
Task<> UIMessagesController::collectAll(std::vector<Ref<MessageItem>> items) {
    auto collected = makeRef<std::vector<Ref<RewardedItem>>>();
    std::vector<Promise<>> claims;
    for (const auto& item : items) {
        // Accepted referral rewards are left out of a collect-all, as are items whose own claim is
        // still running. With five items, one of them an accepted referral and one being claimed,
        // three claims start.
        if (item->isAcceptedReferralRewardMessageItem() || isInboxRewardBeingClaimed(item)) continue;
        // A failed claim is passed over; the others are still shown.
        claims.push_back(claimInboxReward(item, false, rewardService.get(), messagingService.get())
                             .then(noOwner,
                                   [collected](const std::vector<Ref<RewardedItem>>& rewards) {
                                       collected->insert(collected->end(), rewards.begin(), rewards.end());
                                   })
                             .catch_(noOwner, [] {}));
    }
    // Leaves before _collecting is set, so a press that starts no claim does not block the next
    // one.
    if (claims.empty()) co_return;
    _collecting = true;
    // The catch_ on each claim turns a failure into a normal end, so this wait covers them all and
    // the flag below is reached.
    co_await whenAll(claims);
    // The screen may have been destroyed during the wait, so its member is touched only while it
    // lives. The reveal uses just the local list and runs either way.
    if (alive()) _collecting = false;
    if (!collected->empty()) makeRef<MultiRewardClaimer>(*collected)->run().done();
}

void UIMessagesController::OnPromoCodeButtonPressed() {
    showIfBuilt("ui_modalMenu_promocode").done();
}

void UIMessagesController::onViewOffersButtonPressed() {
    MessagingProcessor::processAllMessages(ftueManager.get(), messagingService.get(), std::nullopt, true, false, false)
        .done();
}

void UIMessagesController::OnSocialPressed(const std::string& socialKey) {
    // The key names an entry in the game's settings whose value is the link to open. Nothing
    // happens without cached data, or when the entry is missing or empty.
    const auto gameData = cachedGameData();
    if (!gameData) return;
    if (const auto found = gameData->settings.find(socialKey);
        found != gameData->settings.end() && !found->second.empty())
        phone<LinkOpener>().open(found->second);
}

} // namespace tidelark
