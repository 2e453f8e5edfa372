// The names in a rod's animation controller.
#pragma once

#include "engine/animation/animation_id.h"

namespace tidelark::RodAnimation {

inline const AnimationId idleState("IDLE");

inline const AnimationId isCasting("isCasting"), isBiting("isBiting"), isReeling("isReeling");
inline const AnimationId castSuccess("castSuccess"), castFailed("castFailed"), fishReleased("fishReleased");
/// From -1 for a fish far to the right, to 1 for one far to the left.
inline const AnimationId side("x");
/// From 0 for a fresh fish, to 1.
inline const AnimationId tiredness("y");
inline const AnimationId reelSpeed("reelSpeed");

/// Each kind of reel turns on one of these layers.
inline constexpr int reelLayers[] = {1, 2, 3};

} // namespace tidelark::RodAnimation
