// Anchors the rod's reflections to the probe of the location that is shown.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

#include <array>

namespace tidelark {

struct ReflectionData {
    enum class ReflectionType { Off, CubeMap, Probes, RealTime };
};

class GameplayReflectionController : public SceneObjectSingleton<GameplayReflectionController> {
public:
    /// Switches on the one "_REFLECTIONMODE_" keyword of that type, and the others off.
    static void EnableEnumKeyword(Material& material, ReflectionData::ReflectionType reflectionType);

    void setRodRenderer(const Handle<Renderer>& renderer) { meshRenderers[0] = renderer; }
    void setEnvironmentReflectionProbe(const Handle<ReflectionProbe>& probe) { environmentReflectionProbe = probe; }
    void applyProbeAnchorToRenderers();

private:
    std::array<Handle<Renderer>, 2> meshRenderers;
    Handle<ReflectionProbe> environmentReflectionProbe;
};

/// Announces a location's probe when its scene loads.
class EnvironmentReflectionProbes : public Component {
public:
    void onCreate() override;

    Handle<ReflectionProbe> environmentReflectionProbe;
    Handle<ReflectionProbe> fishReflectionProbe;
};

} // namespace tidelark
