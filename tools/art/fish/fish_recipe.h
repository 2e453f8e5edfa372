// What makes one species look like itself. Lengths are in hundredths of the body, from the nose to the root of the
// tail. "Along" runs from 0 at the nose to 100 there; "down" from 0 on the back to 100 on the belly.
#pragma once

#include "tools/art/kit/image.h"
#include "tools/common/yaml.h"

#include <optional>
#include <string>
#include <vector>

namespace tidelark::art {

struct FinRecipe {
    /// Where its base starts and ends along the body.
    Vector2 along;
    /// The lengths of its rays from front to rear.
    std::vector<float> rays;
    /// Degrees by which the first and the last ray lean back.
    Vector2 lean{28, 62};
    bool spiny = false;
    /// A row of bony points, like a saw, in place of rays.
    bool plates = false;
    std::optional<Rgb> color;
};

struct TailRecipe {
    float length = 22;
    /// Degrees between the middle and either outer ray.
    float spread = 36;
    /// The share of the length that the notch cuts away; negative rounds the tail off.
    float fork = 0.35f;
    /// The lower lobe's length as a share of the upper one's.
    float lowerLobe = 1;
    std::optional<Rgb> color;
};

struct PairedFinRecipe {
    float along = 0;
    float length = 0;
    /// Degrees that the fan opens.
    float spread = 42;
    std::optional<Rgb> color;
};

struct EyeRecipe {
    float along = 9;
    float down = 33;
    float radius = 2.3f;
    Rgb iris{0.9f, 0.75f, 0.35f};
};

struct MouthRecipe {
    float length = 8;
    /// How far the corner lies below the tip of the nose.
    float drop = 2.5f;
    bool teeth = false;
};

struct BarbelRecipe {
    float along = 3;
    float down = 75;
    float length = 6;
};

enum class MarkKind { Wash, Bars, Waves, Spots, Beans, Blotches, Lines, Dot, Plates };

/// One layer of the pattern on the flank.
struct MarkRecipe {
    MarkKind kind = MarkKind::Wash;
    /// Its alpha is the layer's strength.
    Rgba color;
    Vector2 along{-20, 120};
    Vector2 down{-20, 120};
    /// The distance between repeats.
    float size = 4;
    /// How much of each repeat is coloured.
    float fill = 0.5f;
    std::optional<Rgba> halo;
};

struct FishRecipe {
    /// Metres from the nose to the root of the tail.
    float length = 0.4f;
    /// The outline above and below the tip of the nose, at 2, 9, 22, 38, 55, 72, 88 and 100 along.
    std::vector<float> back;
    std::vector<float> belly;
    /// Width as a share of height, evenly from the nose to the tail.
    std::vector<float> girth{0.72f, 0.52f, 0.46f, 0.4f};
    /// Where the gill cover ends.
    float head = 25;
    EyeRecipe eye;
    MouthRecipe mouth;
    std::vector<BarbelRecipe> barbels;
    float bill = 0;

    std::vector<FinRecipe> dorsalFins;
    std::vector<FinRecipe> analFins;
    TailRecipe tail;
    PairedFinRecipe pectoral{26, 16};
    PairedFinRecipe pelvic{42, 12};
    /// The little fins in a row before a fast swimmer's tail.
    int finlets = 0;

    /// Evenly from the back to the belly.
    std::vector<Rgb> colors;
    Rgb finColor;
    std::optional<Rgba> finEdge;
    std::optional<Rgba> finSpots;
    /// The height of one scale; 0 for bare skin.
    float scales = 2.2f;
    float scaleRelief = 0.5f;
    std::vector<MarkRecipe> marks;
    /// How much the body bends as it swims: about 0.6 for a tuna, 2.5 for an eel.
    float suppleness = 1;
};

FishRecipe readFishRecipe(const Yaml& yaml);

} // namespace tidelark::art
