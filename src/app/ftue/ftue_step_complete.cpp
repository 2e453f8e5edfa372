/*
 * Passes a named tutorial step on to analytics, as long as a tutorial manager exists and the
 * tutorial is not complete.
 */
#include "app/ftue/ftue_step_complete.h"

#include "app/ftue/ftue_manager.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FtueStepComplete, Component) {
    METHOD(fireStep);
}

void FtueStepComplete::fireStep(const std::string& ftueStep) {
    const auto tutorial = FTUEManager::instance();
    if (tutorial && !tutorial->isFTUEComplete()) tutorial->sendAnalyticsForFTUEStep(ftueStep);
}

} // namespace tidelark
