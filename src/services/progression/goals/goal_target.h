// The fish, location and rarity that an adventure goal asks for: what its definition says, then what the server chose
// for this player, and for the rest something that the player owns.
#pragma once

#include "services/player/h2h/h2h_messages.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "services/progression/goals/fishing_action_types.h"

namespace tidelark {

class FishServiceApi;
struct Fish;
struct User;

class GoalTarget {
public:
    GoalTarget(const Ref<UserAdventure::Item>& goal, FishingActionTypes actionType);

    /// May be empty.
    const std::string& location() const { return _location; }
    JoinH2HMatchRequest::H2HMatchOptions chooseDuel();
    /// Always finds a fish, and settles the location too.
    Ref<Fish> chooseLure();

private:
    void chooseLureOfLevel(int level);
    void chooseUnfinishedLocation();
    void chooseFishOfRarity();

    FishingActionTypes _actionType;
    Ref<User> _user;
    Handle<FishServiceApi> _fishService;
    Ref<AdventureConfig::Item> _config;
    GameActionParams _configured;
    UserAdventure::Item::Params _chosen;

    std::string _fishId;
    std::string _location;
    std::optional<RarityType> _rarity;
};

} // namespace tidelark
