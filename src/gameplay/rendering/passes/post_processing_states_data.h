// The lens values of gameplay and of a catch, and the seconds that it takes to go from one to the other.
#pragma once

#include "engine/content/asset.h"

namespace tidelark {

class PostProcessingStatesData : public Asset {
public:
    float transitionToCaughtTime = 0;
    float caughtFocusDistance = 0;
    float caughtFocalLength = 0;
    float caughtAperture = 0;

    float transitionFromCaughtTime = 0;
    float gameplayFocusDistance = 0;
    float gameplayFocalLength = 0;
    float gameplayAperture = 0;
};

} // namespace tidelark
