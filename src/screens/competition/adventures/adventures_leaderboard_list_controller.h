// The leaderboard of an adventure group: one row per player, the player's own row scrolled into view. The adventure
// leaderboard screen and the results screen both hold one.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/progression/adventures/adventure_rewards.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class AdventureServiceApi;
class BelGeneralScrollAdapter;
class FishServiceApi;
class Label;
class ProfilePicController;
class RodSummaryButtonController;
class SocialUserServiceApi;
class UserServiceApi;

class AdventureLeaderboardRowModel : public SimpleBaseModel {
public:
    explicit AdventureLeaderboardRowModel(std::string templateName) : SimpleBaseModel(std::move(templateName)) {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<AdventureLeaderboard::Entry> Data;
    bool IsUserRow = false;
};

class AdventuresLeaderboardListController : public Component {
public:
    /// Ends once the fetch has settled; a failed one leaves the list as it was.
    Task<> init(std::string adventureGroupId);

private:
    DESCRIBED;

    Handle<BelGeneralScrollAdapter> _scrollAdapter;
    /// The name of the row template.
    std::string _adventureLeaderboardRowEntry;
    Needs<AdventureServiceApi> _adventureServiceApi;
    Needs<UserServiceApi> _userServiceApi;
};

class UIWidgetAdventureLeaderboardRow : public Component {
public:
    void SetData(const Ref<AdventureLeaderboardRowModel>& model);
    Task<> onViewProfile();

private:
    DESCRIBED;

    void refresh();

    /// 1 for odd ranks; not raised for the player's own row.
    Event<int> onZebraStripe;
    Event<> onUserRow;
    Handle<ProfilePicController> userImage;
    Handle<Label> rankField, userNameField, scoreField, userLevelField;
    Handle<RodSummaryButtonController> rodSummaryButton;

    /// Answers about anyone else are late, and dropped.
    std::string _userId;
    Ref<AdventureLeaderboardRowModel> _model;
    Needs<FishServiceApi> fishService;
    Needs<SocialUserServiceApi> socialUserService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
