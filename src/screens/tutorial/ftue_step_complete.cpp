/*
 * Forwards a step's name to the tutorial manager's analytics, but sends nothing if there is no
 * manager or the tutorial is complete.
 */
#include "screens/tutorial/ftue_step_complete.h"

#include "engine/describe/describe.h"
#include "gameplay/tutorial/ftue_manager.h"

namespace tidelark {

DESCRIBE(FtueStepComplete, Component) {
    METHOD(fireStep);
    NEEDS(ftueManager);
}

void FtueStepComplete::fireStep(const std::string& ftueStep) {
    const auto tutorial = ftueManager.get();
    if (tutorial && !tutorial->isFTUEComplete()) tutorial->sendAnalyticsForFTUEStep(ftueStep);
}

} // namespace tidelark
