/*
 * Gives the goal types their names and maps each type to the screen that its go button opens. The
 * names serve to turn text into a type, and the table serves goals that are already held as a
 * type. FishingActions uses both: it parses the text of a goal with the first and picks the route
 * of a mission or lure-school tier with the second. A type that the table does not list has no go
 * button.
 */
#include "services/progression/goals/fishing_action_types.h"

#include "engine/describe/describe.h"

namespace tidelark {

// Text is matched to these names exactly, so a changed spelling turns existing text into INVALID.
// FishCaught_starsRarityLocation and FishCaught_StarsRarityLocation differ only in the case of one
// letter and are two separate types; both must stay.
DESCRIBE_ENUM(FishingActionTypes, CoinsEarned, CoinsEarnedInH2H, CoinsEarnedInTournaments, H2HWins, H2HMatchesPlayed,
              FriendMatchesPlayed, TournamentScore, FishCaught_Location, FishCaught_Stars, FishCaught_Rarity,
              FishCaught_StarsRarity, FishCaught_starsRarityLocation, FishCaught_Fish, GetLure_Rarity, GetLure_Location,
              GetLure_LocationUnique, LureLeveledUp_Rarity, LureLeveledUp_Location, GetRod_Level, RodsLeveledUp_Level,
              FriendRequest, FriendInvites, DaysReturnedToTheGame, GiftsSentToFriends, CasesOpened, FreeCasesOpened,
              SpecificCasesOpened, TrophiesEarned, FishCaught_FishStars, FishCaught_StarsRarityLocation,
              FishCaught_StarsRarityLocationRod, H2HWinsInARow, H2HWins_FishScoreAdvantage, H2HMatchesPlayed_Location,
              H2HWins_RarityLocation, H2HFishCaught_Fish, H2HWins_Fish, H2HMatchesPlayed_Fish, TournamentRank,
              FishCaught_RarityLocation, FishCaught_FishLocation, GetLure_LocationLevel, FishCaught_SameBonus,
              UsedBoost, UsedBoost_Location, H2HWinsInARow_Fish, FishCaught_AnyFish, H2HFishCaught_AnyFish,
              H2HWins_FishCaught, FishCaught_UniqueLocation, GetRod_LocationLevel, GetLure_Level, FishCaught_FishPoints,
              GetLure_RarityLocation, LureLeveledUp_RarityLocation, FishCaught_FishRod, TournamentRank_Type,
              FishCaught_FullReelBonus, FishCaught_RarityGenericLure, FishCaught_MultiLocation, H2HWins_NumUsedBoost,
              H2HWins_TargetFishCaughtLureLevel, H2HWins_TargetFishCaughtFishLureLevel, H2HWins_TargetFishCaughtStars,
              H2HWins_TargetFishCaughtFish, H2HWins_TargetFishCaughtRarity, H2HMatchesPlayed_NumUsedBoost,
              H2HMatchesPlayed_TargetFishCaughtLureLevel, H2HMatchesPlayed_TargetFishCaughtFishLureLevel,
              H2HMatchesPlayed_TargetFishCaughtStars, H2HMatchesPlayed_TargetFishCaughtFish,
              H2HMatchesPlayed_TargetFishCaughtRarity, H2HMatchesPlayed_NumFishScoreAdvantage, DaysPlayedH2H,
              H2HMatchesPlayed_NumFullReelBonus, H2HWins_PointDifferential, H2HFishCaught_Weight,
              Tournament_AllFishCaught, EnterTournament, Tournament_TotalStars, TournamentFishCaught,
              GetLureShards_Rarity, GetLureShards_Location, GetLureShards_RarityLocation, H2HFishCaught_Rarity,
              TournamentRankMulti, TournamentRankMulti_Type, TournamentScoreMulti, H2HFishCaught_Stars, PearlsSpent,
              LicenseEarned_RarityLocation, BattleMatchesPlayed, BattleWins, INVALID);

// The prefix of a name does not decide the screen, so a new type needs a case of its own.
// FishCaught_Fish leads to Lure, FishCaught_AnyFish to MainMenu and FishCaught_FishRod to Rod.
GoButtonType fixedGoButton(FishingActionTypes goalType) {
    using enum FishingActionTypes;
    switch (goalType) {
    // These goals name no particular fish, rod or opponent, and the menu opens without any unlock
    // check. UsedBoost_Location belongs here too, although its name carries a location.
    case CoinsEarned:
    case CasesOpened:
    case FreeCasesOpened:
    case SpecificCasesOpened:
    case UsedBoost:
    case UsedBoost_Location:
    case FishCaught_AnyFish:
    case FishCaught_FullReelBonus: return GoButtonType::MainMenu;

    // FriendMatchesPlayed opens the social screen and not the duel, so it also works while
    // head-to-head is locked.
    case FriendMatchesPlayed:
    case FriendRequest:
    case FriendInvites:
    case GiftsSentToFriends: return GoButtonType::Social;

    // The route to this screen first checks that tournaments are unlocked. Coins are split by
    // where they are earned: CoinsEarnedInTournaments comes here, CoinsEarnedInH2H goes to H2H and
    // plain CoinsEarned to MainMenu.
    case CoinsEarnedInTournaments:
    case TournamentScore:
    case TournamentRank:
    case TournamentRank_Type:
    case Tournament_AllFishCaught:
    case EnterTournament:
    case Tournament_TotalStars:
    case TournamentFishCaught:
    case TournamentRankMulti:
    case TournamentRankMulti_Type:
    case TournamentScoreMulti: return GoButtonType::Tournament;

    // Catching goals share this screen with the goals for getting lures, levelling them up and
    // collecting their shards. FishCaught_StarsRarityLocationRod is here despite its ending, while
    // FishCaught_FishRod goes to Rod. Unlike Rod, this screen has no unlock check on its route.
    case FishCaught_Location:
    case FishCaught_Stars:
    case FishCaught_Rarity:
    case FishCaught_StarsRarity:
    case FishCaught_starsRarityLocation:
    case FishCaught_Fish:
    case GetLure_Rarity:
    case GetLure_Location:
    case GetLure_LocationUnique:
    case LureLeveledUp_Rarity:
    case LureLeveledUp_Location:
    case FishCaught_FishStars:
    case FishCaught_StarsRarityLocation:
    case FishCaught_StarsRarityLocationRod:
    case FishCaught_RarityLocation:
    case FishCaught_FishLocation:
    case GetLure_LocationLevel:
    case FishCaught_SameBonus:
    case FishCaught_UniqueLocation:
    case GetLure_Level:
    case FishCaught_FishPoints:
    case GetLure_RarityLocation:
    case LureLeveledUp_RarityLocation:
    case FishCaught_RarityGenericLure:
    case FishCaught_MultiLocation:
    case GetLureShards_Rarity:
    case GetLureShards_Location:
    case GetLureShards_RarityLocation: return GoButtonType::Lure;

    // A player who has not unlocked rods is shown the locked notice instead of this screen.
    case GetRod_Level:
    case RodsLeveledUp_Level:
    case GetRod_LocationLevel:
    case FishCaught_FishRod: return GoButtonType::Rod;

    // TrophiesEarned and DaysPlayedH2H belong here although they lack the H2H prefix. Plain
    // H2HMatchesPlayed gets one more step from FishingActions, which may open the duel guide
    // first; its longer variants, such as H2HMatchesPlayed_Fish, go straight to the duel.
    case CoinsEarnedInH2H:
    case H2HWins:
    case H2HMatchesPlayed:
    case TrophiesEarned:
    case H2HWinsInARow:
    case H2HWins_FishScoreAdvantage:
    case H2HMatchesPlayed_Location:
    case H2HWins_RarityLocation:
    case H2HFishCaught_Fish:
    case H2HWins_Fish:
    case H2HMatchesPlayed_Fish:
    case H2HWinsInARow_Fish:
    case H2HFishCaught_AnyFish:
    case H2HWins_FishCaught:
    case H2HWins_NumUsedBoost:
    case H2HWins_TargetFishCaughtLureLevel:
    case H2HWins_TargetFishCaughtFishLureLevel:
    case H2HWins_TargetFishCaughtStars:
    case H2HWins_TargetFishCaughtFish:
    case H2HWins_TargetFishCaughtRarity:
    case H2HMatchesPlayed_NumUsedBoost:
    case H2HMatchesPlayed_TargetFishCaughtLureLevel:
    case H2HMatchesPlayed_TargetFishCaughtFishLureLevel:
    case H2HMatchesPlayed_TargetFishCaughtStars:
    case H2HMatchesPlayed_TargetFishCaughtFish:
    case H2HMatchesPlayed_TargetFishCaughtRarity:
    case H2HMatchesPlayed_NumFishScoreAdvantage:
    case DaysPlayedH2H:
    case H2HMatchesPlayed_NumFullReelBonus:
    case H2HWins_PointDifferential:
    case H2HFishCaught_Weight:
    case H2HFishCaught_Rarity:
    case H2HFishCaught_Stars: return GoButtonType::H2H;

    // Reached by DaysReturnedToTheGame, PearlsSpent, LicenseEarned_RarityLocation,
    // BattleMatchesPlayed, BattleWins and INVALID. A type added without a case also lands here,
    // and its goal then gets an empty action.
    default: return GoButtonType::None;
    }
}

} // namespace tidelark
