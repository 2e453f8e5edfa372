// The go button of a goal: which screen it opens, and with what. The game data names the screen of an adventure goal;
// missions and lure-school tiers use a fixed table. The screens are reached through the GoalNavigator.
#pragma once

#include "engine/async/callback.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "services/progression/goals/fishing_action_types.h"

namespace tidelark {

struct ISetupData;

struct FishingActions {
    /// By the exact name; INVALID for any other text.
    static FishingActionTypes GetActionTypeFromString(std::string_view actionAsString);
    static GoButtonType GetAdventureGoButtonTypeFromString(std::string_view goButtonString);

    /// For an adventure goal. Empty when it has no go button.
    static Action<> GetFishingAction(const std::string& fishingActionType, const Ref<ISetupData>& setupData);
    /// For a mission or a lure-school tier.
    static Action<> GetFishingAction(FishingActionTypes fishingActionType, const Ref<ISetupData>& setupData);
    static void ExecuteFishingAction(const std::string& fishingActionType, const Ref<ISetupData>& setupData);
    static void ExecuteFishingAction(FishingActionTypes fishingActionType, const Ref<ISetupData>& setupData);

    /// Points the goal's screen at the goal's fish, location and rarity. Empty for a screen that takes none of them.
    /// The way back from the change-lure screen leads to `userAdventure`.
    static Ref<ISetupData> GetSetupDataForGoAction(const Ref<UserAdventure::Item>& goal, const std::string& type,
                                                   const Ref<UserAdventure>& userAdventure);
};

} // namespace tidelark
