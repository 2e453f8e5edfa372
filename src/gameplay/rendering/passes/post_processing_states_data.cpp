/*
 * Registers the lens values and transition times as described fields, in one group for each
 * direction of the transition.
 */
#include "gameplay/rendering/passes/post_processing_states_data.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(PostProcessingStatesData, Asset) {
    FIELDS(transitionToCaughtTime, caughtFocusDistance, caughtFocalLength, caughtAperture);
    FIELDS(transitionFromCaughtTime, gameplayFocusDistance, gameplayFocalLength, gameplayAperture);
}

} // namespace tidelark
