// A second look for some graphics, which controls use while they are disabled, and the same for a mesh.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tidelark {

class Graphic;
class Material;
class Renderer;

class UIMaterialSwitcher : public Component {
public:
    /// Labels change their colour; every other graphic its material.
    std::vector<Handle<Graphic>> imagesAndText;
    Ref<Material> switchedMaterial;
    Color normalTextColor = Color::white;
    Color switchedTextColor{125 / 255.0f, 125 / 255.0f, 125 / 255.0f, 191 / 255.0f};
    bool switched = false;

    void SwitchMaterial(bool switchState);
    void onEnable() override { SwitchMaterial(switched); }
};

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
