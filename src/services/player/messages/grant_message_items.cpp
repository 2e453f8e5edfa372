/*
 * Builds inbox messages out of reward grants. Each constructor stores its grant, lets
 * fillFromGrant set the fields common to them all, and then adds the header, description and body
 * of its own kind. Texts are translated once, at construction, so a message made earlier keeps its
 * language.
 */
#include "services/player/messages/grant_message_items.h"

#include "core/localization/translate.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"

namespace tidelark {

static void fillFromGrant(MessageItem& message, const RewardGrant& grant) {
    // Thrown out of the constructor, so no message exists for a grant without a time; startDate
    // depends on it.
    if (!grant.grantTime) throw InvalidOperation(fmt::format("Reward grant {} has no grant time", grant.grantId));
    // The id is the bare grant number as text: grant 42 becomes "42".
    message.id = std::to_string(grant.grantId);
    message.startDate = *grant.grantTime;
    message.modalButtonText = translate("common.collect");
    message.iconURL = valueOr(cachedGameData()->settings, "adminRewardIconUrl");
}

AdminRewardMessageItem::AdminRewardMessageItem(Ref<AdminRewardGrant> grant) : adminRewardGrant(std::move(grant)) {
    // Reads the member, because the parameter has been moved from and is empty by now. The other
    // constructors do likewise.
    fillFromGrant(*this, *adminRewardGrant);
    header = translate("news.adminGrant-header");
    description = translate("news.adminGrant-desc");
    // The body is the text carried by the grant itself, not a translation key.
    body = adminRewardGrant->messageBody;
}

AcceptedReferralRewardMessageItem::AcceptedReferralRewardMessageItem(Ref<AcceptedReferralRewardGrant> grant)
    : acceptedReferralRewardGrant(std::move(grant)) {
    fillFromGrant(*this, *acceptedReferralRewardGrant);
    header = "Referral Reward!";
    description = "A reward grant for joining through a referral";
    body = "Body message";
}

SentReferralRewardMessageItem::SentReferralRewardMessageItem(Ref<SentReferralRewardGrant> grant)
    : sentReferralRewardGrant(std::move(grant)),
      friendInviteRewardBagType(cachedGameData()->friendConfig->friendInviteRewardBagType) {
    // By now the bag type has been read from the friend configuration, which must therefore be
    // loaded even though the grant is at hand.
    fillFromGrant(*this, *sentReferralRewardGrant);
    header = translate("friends.reward-header");
    description = translate("common.retrieving");
    body = translate("friends.reward-body");
}

VipRewardMessageItem::VipRewardMessageItem(Ref<VipRewardGrant> grant) : vipRewardGrant(std::move(grant)) {
    fillFromGrant(*this, *vipRewardGrant);
    // Any placement other than WON gets the text for a lost match.
    const bool won = vipRewardGrant->placementType == h2HRewardsDefn::PlacementType::WON;
    header = translate("rewards.vip.match-header");
    description = translate("rewards.vip.match-description");
    body = translate(won ? "rewards.vip.match-won-body" : "rewards.vip.match-lost-body");
}

} // namespace tidelark
