// The names in a rod's animation controller.
#pragma once

#include "engine/animation/animation_id.h"

namespace tidelark::RodAnimation {

inline constexpr AnimationId idleState("IDLE");

inline constexpr AnimationId isCasting("isCasting"), isBiting("isBiting"), isReeling("isReeling");
inline constexpr AnimationId castSuccess("castSuccess"), castFailed("castFailed"), fishReleased("fishReleased");
/// From -1 for a fish far to the right, to 1 for one far to the left.
inline constexpr AnimationId side("x");
/// From 0 for a fresh fish, to 1.
inline constexpr AnimationId tiredness("y");
inline constexpr AnimationId reelSpeed("reelSpeed");

/// Each kind of reel turns on one of these layers.
inline constexpr int reelLayers[] = {1, 2, 3};

} // namespace tidelark::RodAnimation
