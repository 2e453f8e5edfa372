// Takes the go buttons of goals to the game's screens.
#pragma once

#include "services/progression/goals/goal_navigator.h"

namespace tidelark {

// Implements GoalNavigator, so that goal code can reach the screens through the interface alone.
// It holds no state of its own: questions are answered by a lookup at the time of the call, and
// the setup data made here has the common type that the moves accept.
class GameGoalNavigator : public Object, public GoalNavigator {
public:
    Task<> showScreen(std::string sceneName, Ref<ISetupData> setupData) override;
    void showFeatureLockedUI(LureSchoolUnlock feature) override;
    void goToLureScreen(const Ref<ISetupData>& setupData) override;
    void goToRodScreen(const Ref<ISetupData>& setupData) override;
    void gotoDuel(const Ref<ISetupData>& setupData) override;
    bool h2hGuideComplete() const override;

    bool isEventsListLoaded() const override;
    // These two give a task to wait on; dismissAllEventsUI starts its work and returns at once.
    Task<> dismissEventsListUI() override;
    Task<> dismissEventsUI() override;
    void dismissAllEventsUI() override;
    void preloadMainMenuIfNecessary(bool eventsUIIsLeaving) override;

    Ref<ISetupData> makeDuelSetupData(const JoinH2HMatchRequest::H2HMatchOptions& matchOptions) const override;
    Ref<ISetupData> makeRodsSetupData(std::string locationId) const override;
    Ref<ISetupData> makeChangeLureSetupData(Ref<Fish> fish, std::string location,
                                            Callback<Task<>()> backAction) const override;
    Ref<ISetupData> makeAdventureSetupData(Ref<UserAdventure> adventure) const override;
};

} // namespace tidelark
