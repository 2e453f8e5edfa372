// What a fishing location looks like above and under the water. Lengths are metres and bearings are degrees to the
// right of +z, as the angler sees them from the origin.
#pragma once

#include "tools/art/kit/sculpture.h"

namespace tidelark::art {

struct SkyRecipe {
    /// From the horizon to high overhead.
    std::vector<Rgb> colors;
    /// Bearing and elevation.
    Vector2 sun;
    /// Its alpha is the strength of the glow.
    Rgba glow{1};
    int clouds = 12;
    /// The clouds' height as a share of their width.
    float cloudHeight = 0.4f;
    Rgb cloudLight{1};
    Rgb cloudShade{0.8f};
};

struct LightRecipe {
    /// Towards the light. It need not agree with the sun: land lit from behind would be a silhouette.
    Vector3 from{1, 1, 0};
    Rgb sun{1};
    Rgb shade{0.5f};
    Rgb haze{1};
    /// The distance at which haze hides about two thirds.
    float visibility = 5000;
    /// The strength of the mist that lies in the valleys.
    float mist = 0.5f;
};

struct Landform {
    /// Bearing and distance.
    Vector2 at;
    /// Its radius across and along the line of sight.
    Vector2 size;
    float height = 0;
    /// From a smooth hill at 0 to a jagged peak at 1.
    float crags = 0;
    /// From slopes at 0 to a plateau with sheer sides at 1.
    float cliffs = 0;
};

struct GroundRecipe {
    std::vector<Rgb> grass;
    std::vector<Rgb> rock;
    Rgb shore;
    float snowLine = 1e6f;
    /// The height above which nothing grows.
    float treeLine = 1e6f;
    /// How strongly the rock shows level beds.
    float strata = 0;
};

enum class TreeKind { Pine, Broadleaf };

struct ForestRecipe {
    TreeKind kind = TreeKind::Pine;
    std::vector<Rgb> colors;
    Vector2 heights{10, 18};
    /// The share of the ground that it covers.
    float cover = 0.6f;
    int trees = 20000;
};

struct Landmark {
    /// Bearing and distance. It stands on the ground there, or on the water.
    Vector2 at;
    float scale = 1;
    /// Degrees about the vertical.
    float facing = 0;
    Sculpture parts;
};

struct WaterRecipe {
    /// From the horizon to the angler's feet.
    std::vector<Rgb> colors;
    /// From matt at 0 to a mirror at 1.
    float mirror = 0.8f;
};

enum class ScatterKind { Rocks, Reeds, Lilies, Leaves, Weed, Coral };

/// A patch of small things, modelled one by one.
struct Scatter {
    ScatterKind kind = ScatterKind::Rocks;
    /// Bearing and distance.
    Vector2 at;
    float radius = 1;
    int count = 1;
    Vector2 sizes{1, 1};
    std::vector<Rgb> colors;
};

struct DepthsRecipe {
    /// The water from straight down to straight up.
    std::vector<Rgb> colors;
    std::vector<Rgb> bed;
    float visibility = 9;
    std::vector<Scatter> scatter;
};

struct PlaceRecipe {
    int seed = 0;
    SkyRecipe sky;
    LightRecipe light;
    std::vector<Landform> land;
    GroundRecipe ground;
    std::vector<ForestRecipe> forests;
    /// Far things, painted into the land.
    std::vector<Landmark> landmarks;
    WaterRecipe water;
    /// Near things, which stand in the scene as meshes.
    std::vector<Scatter> scatter;
    std::vector<Landmark> props;
    DepthsRecipe depths;
};

PlaceRecipe readPlaceRecipe(const Yaml& yaml);

} // namespace tidelark::art
