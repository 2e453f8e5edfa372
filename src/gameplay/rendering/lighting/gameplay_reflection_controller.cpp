/*
 * Makes a location's reflection probe the anchor of the registered renderers. The location's
 * component stores its probe in the controller and then has it applied; a renderer registered
 * afterwards is not anchored until the next apply.
 */
#include "gameplay/rendering/lighting/gameplay_reflection_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(ReflectionData::ReflectionType, Off, CubeMap, Probes, RealTime);

DESCRIBE(GameplayReflectionController, Component) {}

DESCRIBE(EnvironmentReflectionProbes, Component) {
    FIELDS(environmentReflectionProbe, fishReflectionProbe);
}

void GameplayReflectionController::EnableEnumKeyword(Material& material,
                                                     ReflectionData::ReflectionType reflectionType) {
    // Must stay in the order of the enum, whose value serves as the index: Probes is 2, so the
    // third keyword is switched on.
    constexpr std::array keywords = {"_REFLECTIONMODE_OFF", "_REFLECTIONMODE_CUBEMAP", "_REFLECTIONMODE_PROBES",
                                     "_REFLECTIONMODE_REALTIME"};
    for (std::size_t value = 0; value < keywords.size(); ++value)
        material.keywords.set(keywords[value], value == std::size_t(reflectionType));
}

void GameplayReflectionController::applyProbeAnchorToRenderers() {
    if (!environmentReflectionProbe) return;
    // Slots that hold no renderer are skipped.
    for (const Handle<Renderer>& renderer : meshRenderers)
        if (renderer) renderer->probeAnchor = environmentReflectionProbe->node();
}

void EnvironmentReflectionProbes::onCreate() {
    const auto controller = GameplayReflectionController::instance();
    if (!controller) return;
    // Has to come before the apply, which reads the stored probe.
    controller->setEnvironmentReflectionProbe(environmentReflectionProbe);
    controller->applyProbeAnchorToRenderers();
}

} // namespace tidelark
