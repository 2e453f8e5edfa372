// Lets a template or an animation report a step of the tutorial to analytics.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class FTUEManager;
class FtueStepComplete : public Component {
public:
    void fireStep(const std::string& ftueStep);
    DESCRIBED;
    Needs<FTUEManager> ftueManager;
};

} // namespace tidelark
