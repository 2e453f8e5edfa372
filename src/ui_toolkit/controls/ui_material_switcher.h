// Gives a set of graphics a second look: another material, or for labels another colour. Controls use it while
// disabled.
#pragma once

#include "engine/ui/graphic.h"

namespace tidelark {

class UIMaterialSwitcher : public Component {
public:
    std::vector<Handle<Graphic>> imagesAndText;
    bool switched = false;
    Ref<Material> switchedMaterial;
    Color32 normalTextColor = Color::white;
    Color32 switchedTextColor{125, 125, 125, 191};

    /// Leaves graphics on inactive nodes as they are.
    void SwitchMaterial(bool switchState);

    void onEnable() override { SwitchMaterial(switched); }
};

} // namespace tidelark
