// How the angler's view is laid out on the textures of a place. The shaders in content/art/shaders look them up with
// the same formulas. A "slope" is the tangent of the angle above (or, for the water, below) the horizon.
#pragma once

#include "tools/art/kit/shaping.h"

namespace tidelark::art {

/// The height of every location's reference camera.
constexpr float eyeHeight = 2.4f;

inline Vector2 groundAt(float bearing, float distance) {
    return distance * Vector2(std::sin(bearing), std::cos(bearing));
}
inline Vector2 groundAt(Vector2 degreesAndDistance) {
    return groundAt(glm::radians(degreesAndDistance.x), degreesAndDistance.y);
}

/// The land covers the half circle ahead, with most pixels in the middle, and is mirrored behind the angler.
struct LandView {
    static constexpr Vector2Int size{4096, 640};
    /// It is shown on a ring of this radius; no land may be nearer.
    static constexpr float radius = 110;
    static constexpr float lowestSlope = -eyeHeight / radius;
    static constexpr float highestSlope = 0.345f;

    static float uOf(float bearing) { return 0.5f + 0.4f * bearing / pi + 0.3f * std::sin(bearing); }
    static float vOf(float slope) { return (highestSlope - slope) / (highestSlope - lowestSlope); }

    static float bearingAt(float u) {
        float bearing = 0;
        for (int i = 0; i < 8; ++i) bearing -= (uOf(bearing) - u) / (0.4f / pi + 0.3f * std::cos(bearing));
        return bearing;
    }
};

/// The sky and the water: u is the sine of the bearing, and v crowds towards the horizon at its top.
struct DomeView {
    static constexpr float knee = 0.35f;

    static Vector2 uvOf(float bearing, float slope) {
        return {0.5f + 0.5f * std::sin(bearing), slope / (slope + knee)};
    }
    static float bearingAt(float u) { return std::asin(2 * u - 1); }
    static float slopeAt(float v) { return knee * v / (1 - v); }
};

/// The clouds repeat three times around the horizon.
struct CloudView {
    static constexpr Vector2Int size{2048, 640};
    static constexpr float span = tau / 3;
    static constexpr float highestSlope = 0.66f;

    static Vector2 uvOf(float bearing, float slope) {
        return {fraction(bearing / span + 0.5f), 1 - slope / highestSlope};
    }
};

inline Vector3 directionOf(float bearing, float slope) {
    return glm::normalize(Vector3(std::sin(bearing), slope, std::cos(bearing)));
}

} // namespace tidelark::art
