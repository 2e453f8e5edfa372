/*
 * Loads each guide's step count from the client settings in an initializer registered for
 * LoginManager, and writes the count back when a guide is completed.
 */
#include "screens/tutorial/guided_steps_manager.h"

#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"
#include "services/player/save_client_settings.h"

namespace tidelark {

class LoginManager;

DESCRIBE(GuidedStepsManager, Component) {
    NEEDS(startupInitializerManager);
}

void GuidedStepsManager::onCreate() {
    SceneObjectSingleton::onCreate();
    startupInitializerManager->addInitializer<LoginManager>(this, &GuidedStepsManager::startupInitializer);
}

// Until this has run, each guide stands at step 0 and so reads as incomplete.
void GuidedStepsManager::startupInitializer() {
    for (Guide* guide : {&tournamentGuide, &adventureGuide, &lureGuide, &h2hGuide, &lureSchoolGuide, &chanceGuide})
        guide->currentStep = getStep(guide->guideName);
}

int GuidedStepsManager::getStep(const std::string& guideName) {
    return clientSettings().guidedSteps[guideName];
}

void GuidedStepsManager::setGuideComplete(Guide& guide) {
    // Both copies must change: isComplete reads this one, the next startup reads the settings.
    guide.currentStep = guide.numOfSteps;
    clientSettings().guidedSteps[guide.guideName] = guide.numOfSteps;
    saveClientSettings().done();
}

} // namespace tidelark
