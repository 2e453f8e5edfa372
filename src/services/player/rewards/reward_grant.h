// Rewards that the server has granted and the player has yet to claim.
#pragma once

#include "engine/time/instant.h"
#include "services/player/rewards/match_reward_defns.h"
#include "services/player/rewards/reward_item.h"

namespace tidelark {

// Declared by name only, since the grants hold these through Ref. Include the defining header
// before reading their members.
struct AdventureGroupRewardDefn;
struct LureSchoolRewardDefn;
struct PrizeWheelSpinRewardDefn;
struct TournamentRewardDefn;

// Why a reward was granted. It is stored beside the grant's concrete type, so neither should be
// taken as a substitute for the other.
enum class GrantReason {
    levelUp,
    legacyLevelUp,
    unlockAchieved,
    referralBonus,
    sentReferralBonus,
    acceptedReferralBonus,
    extraLifeCreditExceeded,
    mysteryBox,
    h2hMatch,
    vipMatchResult,
    leagueComplete,
    tournamentComplete,
    tournamentStageComplete,
    battleComplete,
    adminGrant,
    vantorCupComplete,
    guildSeasonComplete,
    guildSeasonPlayoffsComplete,
    guildSeasonFinalsComplete,
    prizeWheelSpin,
    prizeWheelSpecial,
    adventureGroupComplete,
    lureSchoolTierComplete,
};

// Common part of every grant. The virtual destructor allows deletion through the base and makes
// casts to the concrete kind possible.
struct RewardGrant {
    virtual ~RewardGrant() = default;

    int64_t grantId = 0;
    // Absent when no time was given, so check it before comparing.
    std::optional<Instant> grantTime;
    GrantReason reason{};
    // Starts null, as do the details in the derived grants.
    Ref<RewardItem> rewardItem;
};

// These four add no data, so their type is all that distinguishes them.
struct DefaultRewardGrant : RewardGrant {};
struct ExtraLifeCreditsMetRewardGrant : RewardGrant {};
struct GuildSeasonRewardGrant : RewardGrant {};
struct PrizeWheelSpecialRewardGrant : RewardGrant {};

struct ReferralRewardGrant : RewardGrant {
    std::string userId;
};

struct SentReferralRewardGrant : RewardGrant {
    std::string userId;
};

struct AcceptedReferralRewardGrant : RewardGrant {
    std::string referrerUserId;
};

struct VipRewardGrant : RewardGrant {
    std::string gameMode;
    // Reuses the duel's placement enum, so it starts as WON until a value is read.
    h2HRewardsDefn::PlacementType placementType{};
    std::string rewardId;
};

struct MysteryBoxRewardGrant : RewardGrant {
    int numberOfRewards = 0;
};

struct H2HMatchRewardGrant : RewardGrant {
    // The member has the same name as its type, so the type is qualified with the namespace to
    // keep the two apart inside this struct.
    Ref<tidelark::h2HRewardsDefn> h2HRewardsDefn;
};

struct TournamentRewardGrant : RewardGrant {
    Ref<TournamentRewardDefn> tournamentRewardDefn;
};

struct TournamentStageRewardGrant : RewardGrant {
    std::string tournamentId;
    int stageIndex = 0;
};

struct BattleRewardGrant : RewardGrant {
    // The battle result is a separate object, so test for null before asking it about a bag to
    // claim.
    Ref<BattleRewardDefn> battleRewardDefn;
};

struct AdminRewardGrant : RewardGrant {
    std::string messageBody;
};

struct PrizeWheelSpinRewardGrant : RewardGrant {
    Ref<PrizeWheelSpinRewardDefn> rewardDefn;
};

struct AdventureGroupRewardGrant : RewardGrant {
    Ref<AdventureGroupRewardDefn> adventureGroupRewardDefn;
};

struct LureSchoolRewardGrant : RewardGrant {
    Ref<LureSchoolRewardDefn> lureSchoolRewardDefn;
};

struct PassiveBonus {
    enum class BonusType { PREMIUM };

    BonusType bonusType{};
    int bonusPercent = 0;
    Instant expiresAt;
};

// Rewards to claim are held by base reference, so one list can mix grant kinds. Passive bonuses
// are kept apart because they are not grants and have an expiry time.
struct Rewards {
    std::vector<Ref<RewardGrant>> rewardsToClaim;
    std::vector<Ref<PassiveBonus>> passiveBonuses;
};

} // namespace tidelark
