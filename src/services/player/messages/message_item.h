// The news, alerts, events, reward notices and messages of the day that the server sends to the inbox.
#pragma once

#include "engine/object/containers.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"

#include <optional>

namespace tidelark {

// Names are enough for the Ref declarations below. Code that casts to these kinds or reads their
// members needs the full definitions.
struct AcceptedReferralRewardMessageItem;
struct AdminRewardMessageItem;
struct AlertMessageItem;
struct EventMessageItem;
struct MOTDMessageItem;
struct NewsMessageItem;
struct PurchaseableInterstitialItem;
struct RewardMessageItem;
struct SentReferralRewardMessageItem;
struct VipRewardMessageItem;

// Base of every inbox message. It is used through its runtime type, so code holding a plain
// MessageItem asks the getters below which kind it has.
struct MessageItem : Object {
    // Channel names are text, as are the entries of channels. Case and spaces count, as in "Main
    // Menu".
    static constexpr const char* channel_iOS = "iOS";
    static constexpr const char* channel_android = "Android";
    static constexpr const char* channel_battle = "Battle";
    static constexpr const char* channel_mainMenu = "Main Menu";
    static constexpr const char* channel_tourSelect = "Tour Select";
    static constexpr const char* channel_bootFlow = "Boot Flow";
    static constexpr const char* channel_tournament_hub = "Tournament Hub";

    std::string id;
    std::string name;
    // Absent when the message carries no purge time, unlike startDate, which always holds some
    // value.
    std::optional<Instant> purgeTime;
    Instant startDate;
    bool showPurgeTime = false;
    std::vector<std::string> channels;
    bool unlimitedViews = false;
    std::vector<std::string> users;
    std::string iconURL;
    // Raw text. Display code should go through localizedHeader, as a JSON object would otherwise
    // appear as it stands.
    std::string header;
    std::string description;
    std::string body;
    std::string imageURL;
    std::string webViewURL;
    bool disableSound = false;
    bool mustView = false;
    std::string link;
    std::string modalButtonText;
    int order = 0;
    // Half of a message's identity: id "m1" at version 1 and "m1" at version 2 compare as
    // different.
    int updateVersion = 0;

    // Each of these texts is plain, or a JSON object by language.
    std::string localizedHeader() const;
    std::string localizedDescription() const;
    std::string localizedBody() const;
    std::string localizedModalButtonText() const;

    // The item as that kind, or empty.
    Ref<NewsMessageItem> getNewsMessageItem();
    Ref<RewardMessageItem> getRewardMessageItem();
    Ref<AlertMessageItem> getAlertMessageItem();
    Ref<EventMessageItem> getEventMessageItem();
    Ref<MOTDMessageItem> getMOTDMessageItem();
    Ref<AdminRewardMessageItem> getAdminRewardMessageItem();
    Ref<SentReferralRewardMessageItem> getSentReferralRewardMessageItem();
    Ref<VipRewardMessageItem> getVipRewardMessageItem();
    Ref<AcceptedReferralRewardMessageItem> getAcceptedReferralRewardMessageItem();

    // Each of these tests does the same cast as its getter, so a type derived from the kind also
    // passes. When the item is needed next, calling the getter once and checking the result saves
    // a second cast.
    bool isNewsItem() { return bool(getNewsMessageItem()); }
    bool isRewardItem() { return bool(getRewardMessageItem()); }
    bool isAlertItem() { return bool(getAlertMessageItem()); }
    bool isEventItem() { return bool(getEventMessageItem()); }
    bool isMOTDItem() { return bool(getMOTDMessageItem()); }
    bool isAdminRewardItem() { return bool(getAdminRewardMessageItem()); }
    bool isSentReferralRewardMessageItem() { return bool(getSentReferralRewardMessageItem()); }
    bool isVipRewardMessageItem() { return bool(getVipRewardMessageItem()); }
    bool isAcceptedReferralRewardMessageItem() { return bool(getAcceptedReferralRewardMessageItem()); }

    // False only when body and link are both filled. A body with no link passes, as does a link
    // with no body, or neither.
    bool supportsModal() const { return body.empty() || link.empty(); }
    /// A new version of a message is another message.
    bool operator==(const MessageItem& other) const { return id == other.id && updateVersion == other.updateVersion; }
};

// The store offer attached to a message of the day. Its coType and storeItemIds are input, while
// interstitialItem is derived from them and from the message.
struct ContextualOffer {
    /// The class of interstitial to show.
    std::string coType;
    std::string eligibilityRules;
    // Order matters here: the front id becomes the storeItemId of the pop-up.
    OrderedSet<std::string> storeItemIds;
    /// Made when the message is read. Empty for an unknown `coType`.
    Ref<PurchaseableInterstitialItem> interstitialItem;
};

struct MOTDMessageItem : MessageItem {
    int cooldownInMin = 0;
    // Null when the message has no offer, so check it before reaching for interstitialItem.
    Ref<ContextualOffer> contextualOffer;

private:
    // The description names the private buildInterstitial as its hook, so it needs access to this
    // type's private members.
    DESCRIBED;
    void buildInterstitial();
};

// Alerts and news add no fields, so only their type tells them apart.
struct AlertMessageItem : MessageItem {};
struct NewsMessageItem : MessageItem {};

struct RewardMessageItem : MessageItem {
    enum class RewardType { coins, premium, mysteryBag };

    std::string rewardId;
    // Starts as coins, the first enumerator, so an unset type looks the same as a real coins
    // reward.
    RewardType rewardType{};
};

struct EventMessageItem : MessageItem {
    std::string toasterImage;
    std::string linkedId;
};

} // namespace tidelark
