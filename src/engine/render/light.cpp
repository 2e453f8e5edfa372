/*
 * Describes the fields of the light and sky components, and keeps the current render settings on
 * the sky enabled last. Enabled skies wait in a list for each thread; when one is disabled, the
 * latest of the rest takes over, or no sky at all.
 */
#include "engine/render/light.h"

#include "engine/describe/describe.h"
#include "engine/render/material.h"
#include "engine/render/rendering.h"

namespace tidelark {

DESCRIBE(Light, Component) {
    FIELDS(color, intensity);
}

DESCRIBE(ReflectionProbe, Component) {}

DESCRIBE(SkyGround) {
    FIELDS(level, hiddenBelow);
}

DESCRIBE(Skybox, Component) {
    FIELDS(material, ground);
}

namespace {
thread_local std::vector<const Skybox*> enabledSkies;
}

void Skybox::onEnable() {
    enabledSkies.push_back(this);
    RenderSettings::current().skybox = material;
    RenderSettings::current().skyGround = ground;
}

void Skybox::onDisable() {
    // The list holds plain pointers, so a sky must leave it before it is destroyed.
    std::erase(enabledSkies, this);
    // With A and then B enabled, disabling B brings A back, while disabling A leaves B showing.
    const Skybox* shown = enabledSkies.empty() ? nullptr : enabledSkies.back();
    RenderSettings::current().skybox = shown ? shown->material : nullptr;
    RenderSettings::current().skyGround = shown ? shown->ground : std::nullopt;
}

} // namespace tidelark
