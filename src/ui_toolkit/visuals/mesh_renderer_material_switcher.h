// Gives a mesh one of two materials.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Material;
class Renderer;

class MeshRendererMaterialSwitcher : public Component {
public:
    Handle<Renderer> meshRenderer;
    Ref<Material> defaultMaterial;
    Ref<Material> alternateMaterial;

    void ToggleMaterial(bool swap);
    void ToggleMaterialOn() { ToggleMaterial(true); }
    void ToggleMaterialOff() { ToggleMaterial(false); }
};

} // namespace tidelark
