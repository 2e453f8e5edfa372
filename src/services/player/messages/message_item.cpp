/*
 * Describes how inbox messages are read and written, and adds the behaviour that depends on their
 * concrete kind. Shared fields are described once on the base, and each kind adds its own. When a
 * message of the day has been read, its offer is turned into a pop-up that is stored back on the
 * offer. Text getters resolve the raw strings on request, and the kind getters narrow a message by
 * its runtime type.
 */
#include "services/player/messages/message_item.h"

#include "core/localization/loc_manager.h"
#include "engine/describe/describe.h"
#include "services/player/messages/grant_message_items.h"
#include "services/player/messages/interstitial_item.h"

namespace tidelark {

DESCRIBE(MessageItem) {
    POLYMORPHIC("type");
    FIELDS(id, name, purgeTime, startDate, showPurgeTime, channels, unlimitedViews, users, iconURL, header, description,
           body, imageURL, webViewURL, disableSound, mustView, link, modalButtonText, order, updateVersion);
}

DESCRIBE(ContextualOffer) {
    FIELDS(coType, eligibilityRules, storeItemIds);
}

// The hook has to run after the read, because it copies base fields such as id and order as well
// as the offer's own.
DESCRIBE(MOTDMessageItem, MessageItem) {
    FIELDS(cooldownInMin, contextualOffer);
    AFTER_READ(buildInterstitial);
}

DESCRIBE(AlertMessageItem, MessageItem) {}
DESCRIBE(NewsMessageItem, MessageItem) {}

DESCRIBE_ENUM(RewardMessageItem::RewardType, coins, premium, mysteryBag);

DESCRIBE(RewardMessageItem, MessageItem) {
    FIELDS(rewardId, rewardType);
}

DESCRIBE(EventMessageItem, MessageItem) {
    FIELDS(toasterImage, linkedId);
}

// Resolved on every call, so the header field keeps its raw form, as it must for equality of
// content when written back.
std::string MessageItem::localizedHeader() const {
    return LocManager::instance()->getStringFromJson(header);
}

std::string MessageItem::localizedDescription() const {
    return LocManager::instance()->getStringFromJson(description);
}

std::string MessageItem::localizedBody() const {
    return LocManager::instance()->getStringFromJson(body);
}

std::string MessageItem::localizedModalButtonText() const {
    return LocManager::instance()->getStringFromJson(modalButtonText);
}

// A cast to the wrong kind gives null, which becomes an empty Ref.
Ref<NewsMessageItem> MessageItem::getNewsMessageItem() {
    return dynamic_cast<NewsMessageItem*>(this);
}

Ref<RewardMessageItem> MessageItem::getRewardMessageItem() {
    return dynamic_cast<RewardMessageItem*>(this);
}

Ref<AlertMessageItem> MessageItem::getAlertMessageItem() {
    return dynamic_cast<AlertMessageItem*>(this);
}

Ref<EventMessageItem> MessageItem::getEventMessageItem() {
    return dynamic_cast<EventMessageItem*>(this);
}

Ref<MOTDMessageItem> MessageItem::getMOTDMessageItem() {
    return dynamic_cast<MOTDMessageItem*>(this);
}

// This cast and the three below need the complete types, which come from grant_message_items.h.
Ref<AdminRewardMessageItem> MessageItem::getAdminRewardMessageItem() {
    return dynamic_cast<AdminRewardMessageItem*>(this);
}

Ref<SentReferralRewardMessageItem> MessageItem::getSentReferralRewardMessageItem() {
    return dynamic_cast<SentReferralRewardMessageItem*>(this);
}

Ref<VipRewardMessageItem> MessageItem::getVipRewardMessageItem() {
    return dynamic_cast<VipRewardMessageItem*>(this);
}

Ref<AcceptedReferralRewardMessageItem> MessageItem::getAcceptedReferralRewardMessageItem() {
    return dynamic_cast<AcceptedReferralRewardMessageItem*>(this);
}

// The match is exact and case-sensitive, and any other name gives null. Only the go-to-store kind
// takes the button text.
static Ref<PurchaseableInterstitialItem> makeInterstitial(const std::string& coType, const std::string& buttonText) {
    if (coType == "BuyNowInterstitialItem") return makeRef<BuyNowInterstitialItem>();
    if (coType != "GotoStoreInterstitialItem") return nullptr;
    const auto item = makeRef<GotoStoreInterstitialItem>();
    item->buttonText = buttonText;
    return item;
}

void MOTDMessageItem::buildInterstitial() {
    // The offer is tested first, since a message of the day may have none and coType could not be
    // read.
    const auto item = contextualOffer ? makeInterstitial(contextualOffer->coType, modalButtonText) : nullptr;
    if (!item) return;
    item->version = InterstitialItem::supportedVersion;
    item->interstitialId = id;
    item->storeItemIds = contextualOffer->storeItemIds;
    // An empty set has no front, so storeItemId then stays empty. With ids "a" and "b" in that
    // order, it becomes "a".
    if (!item->storeItemIds.empty()) item->storeItemId = item->storeItemIds.front();
    item->imageUrl = imageURL;
    item->order = order;
    item->description = description;
    // Stored last, so the offer gets a fully filled item. The early return above leaves the offer
    // untouched.
    contextualOffer->interstitialItem = item;
}

} // namespace tidelark
