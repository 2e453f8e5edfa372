// A colour as a function of time, blended evenly between keys.
#pragma once

#include "engine/math/color.h"

#include <vector>

namespace tidelark {

struct GradientKey {
    float time = 0;
    Color color = Color::white;

    bool operator==(const GradientKey&) const = default;
};

struct Gradient {
    /// In order of time.
    std::vector<GradientKey> keys;

    static Gradient between(Color start, Color end) { return {{{0, start}, {1, end}}}; }

    /// White for a gradient without keys.
    Color evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

} // namespace tidelark
