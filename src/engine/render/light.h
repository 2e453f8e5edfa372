// What a scene says about its light and surroundings. The renderer lights nothing by itself: the game reads these and
// hands the values to its shaders.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/rendering.h"
#include "engine/scene/component.h"

namespace tidelark {

class Material;

/// A directional light that shines along its node's forward axis.
class Light : public Component {
public:
    Color color = Color::white;
    float intensity = 1;
};

/// Marks a place from which reflections are taken.
class ReflectionProbe : public Component {
public:
    /// The space around its node for which it stands.
    Vector3 boxSize{1};
};

/// Its material is the sky while it is enabled. Of several, the one enabled last holds.
class Skybox : public Component {
public:
    Ref<Material> material;
    std::optional<SkyGround> ground;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace tidelark
