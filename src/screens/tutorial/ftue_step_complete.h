// Lets a template or an animation report a step of the tutorial to analytics.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class FtueStepComplete : public Component {
public:
    void fireStep(const std::string& ftueStep);
};

} // namespace tidelark
