// What the go button of a goal needs from the screens. The application registers one with the ServiceLocator; each
// operation is one call into a screen or a navigation helper.
#pragma once

#include "engine/async/promise.h"
#include "services/player/h2h/h2h_messages.h"
#include "services/player/lure_school/lure_school_records.h"

namespace tidelark {

struct Fish;
struct ISetupData;
struct UserAdventure;

class GoalNavigator {
public:
    virtual ~GoalNavigator() = default;

    /// Loads the screen by its scene's name, and shows it.
    virtual Task<> showScreen(std::string sceneName, Ref<ISetupData> setupData) = 0;
    virtual void showFeatureLockedUI(LureSchoolUnlock feature) = 0;
    virtual void goToLureScreen(const Ref<ISetupData>& setupData) = 0;
    virtual void goToRodScreen(const Ref<ISetupData>& setupData) = 0;
    virtual void gotoDuel(const Ref<ISetupData>& setupData) = 0;
    virtual bool h2hGuideComplete() const = 0;

    // The "events" screens are the list of adventures, and the page of one.
    virtual bool isEventsListLoaded() const = 0;
    virtual Task<> dismissEventsListUI() = 0;
    virtual Task<> dismissEventsUI() = 0;
    virtual void dismissAllEventsUI() = 0;
    /// With `eventsUIIsLeaving`, the adventure's page does not count as covering the menu.
    virtual void preloadMainMenuIfNecessary(bool eventsUIIsLeaving) = 0;

    virtual Ref<ISetupData> makeDuelSetupData(const JoinH2HMatchRequest::H2HMatchOptions& matchOptions) const = 0;
    virtual Ref<ISetupData> makeRodsSetupData(std::string locationId) const = 0;
    /// Without the dive under water.
    virtual Ref<ISetupData> makeChangeLureSetupData(Ref<Fish> fish, std::string location,
                                                    Callback<Task<>()> backAction) const = 0;
    virtual Ref<ISetupData> makeAdventureSetupData(Ref<UserAdventure> adventure) const = 0;
};

} // namespace tidelark
