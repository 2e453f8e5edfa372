/*
 * Describes every kind of reward grant for serialization, along with passive bonuses and the list
 * of rewards waiting to be claimed. The grant id, time, reason and reward item are described once
 * on the base, and each kind adds only its own details. A type tag tells the kinds apart, so a
 * list of base references can hold a mixture of them. The included reward headers supply the types
 * that reward_grant.h only forward-declares.
 */
#include "services/player/rewards/reward_grant.h"

#include "engine/describe/describe.h"
#include "services/player/lure_school/lure_school_records.h"
#include "services/progression/adventures/adventure_rewards.h"
#include "services/progression/prize_wheel/prize_wheel.h"
#include "services/progression/tournaments/tournament_reward_defn.h"

namespace tidelark {

// Must name each GrantReason in the header, so a new reason is added in both places.
DESCRIBE_ENUM(GrantReason, levelUp, legacyLevelUp, unlockAchieved, referralBonus, sentReferralBonus,
              acceptedReferralBonus, extraLifeCreditExceeded, mysteryBox, h2hMatch, vipMatchResult, leagueComplete,
              tournamentComplete, tournamentStageComplete, battleComplete, adminGrant, vantorCupComplete,
              guildSeasonComplete, guildSeasonPlayoffsComplete, guildSeasonFinalsComplete, prizeWheelSpin,
              prizeWheelSpecial, adventureGroupComplete, lureSchoolTierComplete);

DESCRIBE(RewardGrant) {
    // The kind is tagged separately from reason, and nothing here checks that the two agree.
    POLYMORPHIC("type");
    FIELDS(grantId, grantTime, reason, rewardItem);
}

// These kinds add no fields, yet each still needs a description to be known as a type of its own.
DESCRIBE(DefaultRewardGrant, RewardGrant) {}
DESCRIBE(ExtraLifeCreditsMetRewardGrant, RewardGrant) {}
DESCRIBE(GuildSeasonRewardGrant, RewardGrant) {}
DESCRIBE(PrizeWheelSpecialRewardGrant, RewardGrant) {}

DESCRIBE(ReferralRewardGrant, RewardGrant) {
    FIELD(userId);
}

DESCRIBE(SentReferralRewardGrant, RewardGrant) {
    FIELD(userId);
}

// Uses the key referrerUserId, where the two referral kinds above use userId.
DESCRIBE(AcceptedReferralRewardGrant, RewardGrant) {
    FIELD(referrerUserId);
}

DESCRIBE(VipRewardGrant, RewardGrant) {
    FIELDS(gameMode, placementType, rewardId);
}

DESCRIBE(MysteryBoxRewardGrant, RewardGrant) {
    FIELD(numberOfRewards);
}

DESCRIBE(H2HMatchRewardGrant, RewardGrant) {
    FIELD(h2HRewardsDefn);
}

DESCRIBE(TournamentRewardGrant, RewardGrant) {
    FIELD(tournamentRewardDefn);
}

DESCRIBE(TournamentStageRewardGrant, RewardGrant) {
    FIELDS(tournamentId, stageIndex);
}

DESCRIBE(BattleRewardGrant, RewardGrant) {
    FIELD(battleRewardDefn);
}

DESCRIBE(AdminRewardGrant, RewardGrant) {
    FIELD(messageBody);
}

DESCRIBE(PrizeWheelSpinRewardGrant, RewardGrant) {
    FIELD(rewardDefn);
}

DESCRIBE(AdventureGroupRewardGrant, RewardGrant) {
    FIELD(adventureGroupRewardDefn);
}

DESCRIBE(LureSchoolRewardGrant, RewardGrant) {
    // The key starts with a capital L, unlike the member, so the plain field form would not match
    // it.
    FIELD_AS(lureSchoolRewardDefn, "LureSchoolRewardDefn");
}

DESCRIBE_ENUM(PassiveBonus::BonusType, PREMIUM);

DESCRIBE(PassiveBonus) {
    FIELDS(bonusType, bonusPercent, expiresAt);
}

DESCRIBE(Rewards) {
    FIELDS(rewardsToClaim, passiveBonuses);
}

} // namespace tidelark
