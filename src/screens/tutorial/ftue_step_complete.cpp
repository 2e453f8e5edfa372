#include "screens/tutorial/ftue_step_complete.h"

#include "engine/describe/describe.h"
#include "screens/tutorial/ftue_manager.h"

namespace tidelark {

DESCRIBE(FtueStepComplete, Component) {
    METHOD(fireStep);
}

void FtueStepComplete::fireStep(const std::string& ftueStep) {
    const auto tutorial = FTUEManager::instance();
    if (tutorial && !tutorial->isFTUEComplete()) tutorial->sendAnalyticsForFTUEStep(ftueStep);
}

} // namespace tidelark
