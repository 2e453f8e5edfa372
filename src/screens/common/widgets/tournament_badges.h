// The trophies of finished tournaments, as a profile lists them: one badge, a row of them, and their list models.
#pragma once

#include "engine/scene/component.h"
#include "services/player/user_summary.h"
#include "ui_framework/screens/ui_scene_base.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class WebImage;

/// What a tournament's summary opens with: the badge that it tells of.
struct TournamentBadgeSetupData : ISetupData {
    Ref<UserSummary::TournamentBadge> badge;
};

class TournamentAchievementViewModel : public SimpleBaseModel {
public:
    TournamentAchievementViewModel() : SimpleBaseModel("ui_userProfile_badge_item") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<UserSummary::TournamentBadge> badge;
};

class TournamentAchievementRowViewModel : public SimpleBaseModel {
public:
    TournamentAchievementRowViewModel() : SimpleBaseModel("ui_modalMenu_userProfile_badgesRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    std::vector<Ref<UserSummary::TournamentBadge>> badges;
};

class TournamentAchievementItemController : public Component {
public:
    void setData(const Ref<UserSummary::TournamentBadge>& newBadge);
    void setData(const Ref<TournamentAchievementViewModel>& viewModel) { setData(viewModel->badge); }
    /// Opens the tournament's summary, after which the badge is no longer new.
    Task<> onPress();

private:
    DESCRIBED;

    void updateState() const;

    Handle<WebImage> badgeImageBackground, badgeImage;
    Event<> onTopBadge, onNewBadge, onDefaultBadge;
    Ref<UserSummary::TournamentBadge> badge;
};

class TournamentAchievementRowController : public Component {
public:
    std::vector<Handle<TournamentAchievementItemController>> achievementControllers;

    void SetData(const Ref<TournamentAchievementRowViewModel>& rowModel) const;
};

} // namespace tidelark
