// Draws the particle system on its node as part of the canvas: in order, faded by groups and cut by clips and masks.
#pragma once

#include "engine/ui/graphic.h"

namespace tidelark {

class ParticleSystem;

class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { touchable = false; }

    void onCreate() override;
    void onLateUpdate() override { markMeshDirty(); }

private:
    void buildMesh(UiMesh& mesh) override;

    Handle<ParticleSystem> _particles;
};

} // namespace tidelark
