#include "engine/render/light.h"

#include "engine/describe/describe.h"
#include "engine/render/material.h"
#include "engine/render/rendering.h"

namespace tidelark {

DESCRIBE(Light, Component) {
    FIELDS(color, intensity);
}

DESCRIBE(ReflectionProbe, Component) {}

DESCRIBE(Skybox, Component) {
    FIELDS(material);
}

namespace {
thread_local std::vector<const Skybox*> enabledSkies;
}

void Skybox::onEnable() {
    enabledSkies.push_back(this);
    RenderSettings::current().skybox = material;
}

void Skybox::onDisable() {
    std::erase(enabledSkies, this);
    RenderSettings::current().skybox = enabledSkies.empty() ? nullptr : enabledSkies.back()->material;
}

} // namespace tidelark
