// The standard shapes of a movement from 0 to 1.
#pragma once

namespace tidelark {

// The order is relied on: In, Out and InOut of each shape, and the server picks among the first 22 by index.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    /// There, back and there again.
    Flash, InFlash, OutFlash, InOutFlash,
    /// Stands for a curve that is kept beside the setting. On its own it is linear.
    Custom,
};
// clang-format on

inline constexpr Ease defaultEase = Ease::OutQuad;

/// Exactly 0 at 0 and 1 at 1. Elastic and Back leave that range in between.
float evaluateEase(Ease ease, float t);

} // namespace tidelark
