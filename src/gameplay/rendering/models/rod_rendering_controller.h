// Chooses the light of a rod model: the location's in the fishing scene, the showroom's on a menu screen.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class RodRenderingController : public SceneObjectSingleton<RodRenderingController> {
public:
    void setRodGameplayMaterial(const Handle<Node>& rodContainer) { setLightRigIndexInChildren(rodContainer, 0); }
    void setRodUIMaterial(const Handle<Node>& rodContainer) { setLightRigIndexInChildren(rodContainer, 5); }

    /// For every active skinned mesh. Their shared materials stay as they are.
    static void setLightRigIndexInChildren(const Handle<Node>& parent, int lightRigIndex);
};

} // namespace tidelark
