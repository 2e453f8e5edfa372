// Messages that the client makes from reward grants, so that the inbox can show and collect them like any other.
// The static game data must have been loaded.
#pragma once

#include "services/player/messages/message_item.h"
#include "services/player/rewards/reward_grant.h"

namespace tidelark {

struct AdminRewardMessageItem : MessageItem {
    explicit AdminRewardMessageItem(Ref<AdminRewardGrant> grant);

    Ref<AdminRewardGrant> adminRewardGrant;
};

struct AcceptedReferralRewardMessageItem : MessageItem {
    explicit AcceptedReferralRewardMessageItem(Ref<AcceptedReferralRewardGrant> grant);

    Ref<AcceptedReferralRewardGrant> acceptedReferralRewardGrant;
};

struct SentReferralRewardMessageItem : MessageItem {
    explicit SentReferralRewardMessageItem(Ref<SentReferralRewardGrant> grant);

    Ref<SentReferralRewardGrant> sentReferralRewardGrant;
    BagType friendInviteRewardBagType;
};

struct VipRewardMessageItem : MessageItem {
    explicit VipRewardMessageItem(Ref<VipRewardGrant> grant);

    Ref<VipRewardGrant> vipRewardGrant;
};

} // namespace tidelark
