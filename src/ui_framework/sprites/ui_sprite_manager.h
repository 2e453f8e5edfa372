// The small icons that screens pick by a value: currencies, goals, rod perks, boosts and duel medals. The template
// `ui_sprite_manager` names the pictures.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/store/currency_price.h"

namespace tidelark {

class Sprite;

enum class BoostIconVariation { THREE_DIMENSIONAL, FLAT, WHITE };

/// Pictures that can stand inside a text, through UISpriteManager::getSpriteFormatString.
namespace SpriteId {
inline constexpr std::string_view coins = "currencyCoinsColor";
inline constexpr std::string_view cash = "currencyPremiumColor";
inline constexpr std::string_view star = "star";
} // namespace SpriteId

class UISpriteManager : public SceneObjectSingleton<UISpriteManager> {
public:
    Ref<Sprite> h2hTrophySprite;

    // These three give nothing for a value without an icon.
    Ref<Sprite> getSpriteByCurrencyType(CurrencyType type) const;
    Ref<Sprite> getSpriteByPerkType(RodPerkType perk) const;
    Ref<Sprite> getSpriteFromBoostType(BoostType type,
                                       BoostIconVariation variation = BoostIconVariation::THREE_DIMENSIONAL) const;
    /// By the goal type's name. The fish stands for every goal without an icon of its own.
    Ref<Sprite> getSpriteByMissionType(const std::string& goalType) const;
    Ref<Sprite> getH2HMedalSprite(int count) const;

    static std::string getSpriteFormatString(std::string_view name);

private:
    DESCRIBED;

    Ref<Sprite> virtualSprite, premiumSprite, ticketSprite, rewardSeasonPointsSprite, ticketH2HSprite;
    Ref<Sprite> fishSprite, calendarSprite, socialSprite, duelSprite, tournamentSprite, giftSprite, rodSprite,
        coinsSprite, caseSprite, trophySprite, lureSprite, boostSprite;
    Ref<Sprite> perkWeightRaritySprite, perkLuckRaritySprite, perkSonarRaritySprite, perkWeightFishSprite,
        perkWeightOvrSprite, perkWeightBiggerOvrSprite, perkWeightBoostOvrSprite;
    /// By BoostIconVariation.
    std::vector<Ref<Sprite>> boostChanceSprite, boostLuckSprite, boostMultihookSprite, boostSonarSprite,
        boostSpeedupSprite, boostWeightSprite;
    Ref<Sprite> h2h1Medal, h2h2Medal, h2h3Medal;
};

} // namespace tidelark
