/*
 * Shows inbox messages as news rows and reward rows, opens them in a popup, and claims rewards. A
 * news row updates the message's state, shows its text and may follow its link. A reward row shows
 * the popup first, claims only if the player presses its button, and then plays the reveal of what
 * was received. Claims go through one function that remembers which rewards are under way, so the
 * same reward is not claimed twice at once from different rows or callers. The rows ask that same
 * record before they open and again before they claim.
 */
#include "screens/social/messages/message_rows.h"

#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/numbers/number_extensions.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/navigation.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/messages/grant_message_items.h"
#include "services/player/messages/message_item.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/rewards/rewarded_item.h"
#include "services/player/store/currency_price.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

#include <set>
#include <string>

namespace tidelark {

DESCRIBE(NewsMessageController, Component) {
    FIELDS(title, description, timeStamp, image);
    METHOD(onPress);
    NEEDS(messagingService);
}

DESCRIBE(MessagesRewardsController, Component) {
    FIELDS(image, icon, qty, title);
    METHODS(onPress, setImageUrl, setDescription);
    NEEDS(messagingService, rewardService, uiSpriteManager);
}

namespace {

/// Operators write the inbox; still, no message may restyle the screen.
void setPlain(const Handle<Label>& label, const std::string& text) {
    if (!label) return;
    label->setRichText(false);
    label->setText(text);
}

// Tells which messages a reward row accepts; both SetData() and onPress() rely on it. Null is not
// a reward.
bool isRewardKind(const Ref<MessageItem>& item) {
    return item && (item->isRewardItem() || item->isAdminRewardItem() || item->isSentReferralRewardMessageItem() ||
                    item->isAcceptedReferralRewardMessageItem());
}

} // namespace

// News

void NewsMessageController::SetData(Ref<MessageItem> item) {
    messageItem = std::move(item);
    // A null item is stored too: the old texts stay, but a press then does nothing.
    if (!messageItem) return;
    setPlain(title, messageItem->localizedHeader());
    setPlain(description, messageItem->localizedDescription());
    // The elapsed time is worked out once, when the data is set; it does not run on by itself.
    if (timeStamp)
        timeStamp->setText(TimeUtilFormatter::timeElapsedFormat(TimeUtil::gameTimeNow() - messageItem->startDate));
    if (image && !messageItem->imageURL.empty())
        image->setImageUrl(messageItem->imageURL).catch_(noOwner, [] {}).done();
}

void NewsMessageController::onPress() {
    if (messageItem && messageItem->isNewsItem()) open(messageItem).done();
}

// Takes the reference by value, so the message stays alive and the same through the waits even if
// the row is given another one.
Task<> NewsMessageController::open(Ref<MessageItem> item) {
    // A failed state update is ignored, and the player can still read the message.
    co_await outcomeOf(messagingService->updateMessagingState({item->id}));
    GenericModalData dialog{.title = item->localizedHeader(), .message = item->localizedBody()};
    // Without a link the popup gets no button from here, as there would be nothing for it to open.
    if (!item->link.empty()) dialog.addButton("button", item->localizedModalButtonText());
    const auto answer = co_await GenericPopup::show(dialog);
    // Any other answer means that the popup was closed without pressing the button, and the link
    // is not followed.
    if (answer == "button" && !item->link.empty()) co_await outcomeOf(navigation().loadHyperlink(item->link));
}

// Rewards

void MessagesRewardsController::showCurrency(int currencyType, const std::string& titleKey, const std::string& amount) {
    if (title) title->setText(translate(titleKey));
    if (icon) {
        icon->setSprite(uiSpriteManager->getSpriteByCurrencyType(CurrencyType(currencyType)));
        // The icon and the web image take turns: this shows the icon and hides the image, and
        // setImageUrl() does the reverse. A row used for a new message must not show both.
        icon->node()->setActive(true);
    }
    if (image) image->node()->setActive(false);
    if (qty) qty->setText(amount);
}

void MessagesRewardsController::SetData(Ref<MessageItem> item) {
    // A message of another kind is ignored before it is stored, so the row keeps its former one.
    if (!isRewardKind(item)) return;
    messageItem = std::move(item);
    if (const auto reward = messageItem->getRewardMessageItem()) {
        // May be null for an unknown reward id; the currency rows below then show an empty
        // quantity.
        const auto definition = rewardService->rewardItemFromRewardId(reward->rewardId);
        switch (reward->rewardType) {
        case RewardMessageItem::RewardType::mysteryBag: {
            const auto header = reward->localizedHeader();
            // A bag without a header of its own gets the general translated title.
            setPlain(title, header.empty() ? translate("mystery.box") : header);
            if (image && !reward->iconURL.empty()) image->setImageUrl(reward->iconURL).catch_(noOwner, [] {}).done();
            break;
        }
        case RewardMessageItem::RewardType::premium:
            showCurrency(int(CurrencyType::Premium), "base.cash",
                         definition ? NumberExtensions::toBigRounded(definition->premium, "N0") : std::string());
            break;
        case RewardMessageItem::RewardType::coins:
            showCurrency(int(CurrencyType::Virtual), "base.coins",
                         definition ? NumberExtensions::toBigRounded(definition->virtualCoins, "N0") : std::string());
            break;
        }
    } else if (const auto admin = messageItem->getAdminRewardMessageItem()) {
        const auto definition = admin->adminRewardGrant ? admin->adminRewardGrant->rewardItem : nullptr;
        // Only one currency fits in the row and coins go first: a grant with 500 coins and 5
        // premium shows 500 coins. Premium appears only when the coins are below 1.
        if (definition && definition->virtualCoins >= 1)
            showCurrency(int(CurrencyType::Virtual), "base.coins", std::to_string(definition->virtualCoins));
        else if (definition && definition->premium >= 1)
            showCurrency(int(CurrencyType::Premium), "base.cash", std::to_string(definition->premium));
    } else if (messageItem->isSentReferralRewardMessageItem()) {
        if (title) title->setText(translate("friends.reward-header"));
        if (qty) qty->setText("1");
    } else {
        // The kinds tested above leave the accepted referral reward, which shows the coin title
        // and a quantity of 1.
        if (title) title->setText(translate("base.coins"));
        if (qty) qty->setText("1");
    }
}

void MessagesRewardsController::setImageUrl(const std::string& url) {
    if (!image) return;
    image->node()->setActive(true);
    if (icon) icon->node()->setActive(false);
    // A picture that fails to load is not reported; the rest of the row still works.
    image->setImageUrl(url).catch_(noOwner, [] {}).done();
}

void MessagesRewardsController::setDescription(const std::string& text) {
    setPlain(title, text);
}

void MessagesRewardsController::onPress() {
    // A press does nothing while this reward's claim is under way.
    if (isRewardKind(messageItem) && !isInboxRewardBeingClaimed(messageItem)) open(messageItem).done();
}

Task<> MessagesRewardsController::open(Ref<MessageItem> item) {
    GenericModalData dialog{.title = item->localizedHeader(), .message = item->localizedBody()};
    const auto buttonText = item->localizedModalButtonText();
    dialog.addButton("button", buttonText.empty() ? translate("common.ok") : buttonText);
    // The claim is checked again after the popup, because another row or caller may have started
    // one while it was open.
    if (co_await GenericPopup::show(dialog) != "button" || isInboxRewardBeingClaimed(item)) co_return;
    std::vector<Ref<RewardedItem>> rewards;
    try {
        rewards = co_await claimInboxReward(item, true, rewardService.get(), messagingService.get());
    } catch (const std::exception&) {
        // A failed claim ends here without a reveal. Its entry among the running claims is gone by
        // then, so the player can press the row again.
        co_return;
    }
    // Must come before the reveal is created from the list. The test for an empty list comes
    // before front(), which is undefined on one.
    if (item->isSentReferralRewardMessageItem() && !rewards.empty() && rewards.front()) rewards.front()->id = ".bronze";
    if (!rewards.empty()) makeRef<MultiRewardClaimer>(rewards)->run().done();
}

namespace {

// Picks the call by kind of message: the two referral kinds and the admin kind claim a grant by
// its id, while a plain reward is claimed by message id through the messaging service.
Promise<std::vector<Ref<RewardedItem>>> sendInboxClaim(const Ref<MessageItem>& item, bool claimAccepted,
                                                       const Handle<RewardServiceApi>& grants,
                                                       const Handle<MessagingServiceApi>& messaging) {
    using Rewards = std::vector<Ref<RewardedItem>>;
    const auto rewardsOf = [](const Ref<ClaimedRewardGrant>& claimed) {
        // A null answer counts as a claim that gave nothing.
        return claimed ? claimed->rewardedItems : Rewards();
    };
    if (const auto admin = item->getAdminRewardMessageItem())
        return grants->claimRewardGrant(admin->adminRewardGrant->grantId, GrantReason::adminGrant)
            .then(noOwner, rewardsOf);
    if (const auto sent = item->getSentReferralRewardMessageItem())
        return grants->claimRewardGrant(sent->sentReferralRewardGrant->grantId, GrantReason::sentReferralBonus)
            .then(noOwner, rewardsOf);
    if (const auto accepted = item->getAcceptedReferralRewardMessageItem(); accepted && claimAccepted)
        return grants
            ->claimRewardGrant(accepted->acceptedReferralRewardGrant->grantId, GrantReason::acceptedReferralBonus)
            .then(noOwner, rewardsOf);
    if (item->isRewardItem()) return messaging->claimRewardMessageItem(item->id);
    // Reached by an accepted referral reward when claimAccepted is false: nothing is sent, and the
    // caller gets an empty list.
    return Promise<Rewards>::resolved({});
}

// Keys of the claims that have been sent and not yet settled. Each thread has its own set, so it
// needs no lock, but a claim is seen only on the thread that started it.
thread_local std::set<std::string> claimsOnTheirWay;

// Grant ids and message ids are separate number ranges, so the prefix keeps them apart: grant 42
// gives "grant:42" and message 42 gives "message:42". Two messages that carry the same grant share
// one key and count as one claim.
std::string claimKeyOf(const Ref<MessageItem>& item) {
    if (const auto admin = item->getAdminRewardMessageItem())
        return "grant:" + std::to_string(admin->adminRewardGrant->grantId);
    if (const auto sent = item->getSentReferralRewardMessageItem())
        return "grant:" + std::to_string(sent->sentReferralRewardGrant->grantId);
    if (const auto accepted = item->getAcceptedReferralRewardMessageItem())
        return "grant:" + std::to_string(accepted->acceptedReferralRewardGrant->grantId);
    return "message:" + item->id;
}

} // namespace

bool isInboxRewardBeingClaimed(const Ref<MessageItem>& item) {
    return item && claimsOnTheirWay.contains(claimKeyOf(item));
}

Promise<std::vector<Ref<RewardedItem>>> claimInboxReward(const Ref<MessageItem>& item, bool claimAccepted,
                                                         const Handle<RewardServiceApi>& rewardService,
                                                         const Handle<MessagingServiceApi>& messagingService) {
    // A second claim of the same reward would only be refused, and the refusal shown as a fault.
    if (isInboxRewardBeingClaimed(item)) return Promise<std::vector<Ref<RewardedItem>>>::resolved({});
    // The callback below gets its own copy of the key, so the entry erased is the one inserted
    // even if the item changes meanwhile.
    auto key = claimKeyOf(item);
    // Inserted before the call is sent, so a second request made during the call already finds it.
    claimsOnTheirWay.insert(key);
    // finally() runs after success and failure alike; with then() a failed claim would leave its
    // key behind and block the reward on this thread.
    return sendInboxClaim(item, claimAccepted, rewardService, messagingService).finally(noOwner, [key] {
        claimsOnTheirWay.erase(key);
    });
}

} // namespace tidelark
