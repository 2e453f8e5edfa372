// Birds that sit in a tree until they scatter, which shakes it.
#pragma once

#include "gameplay/ambience/birds/flock_scatter_base.h"

namespace tidelark {

class MeshRenderer;

class FlockTreeScatter : public FlockScatterBase {
public:
    float TreeRadius = 5;
    Handle<MeshRenderer> ShakeTree;
    float ShakeTreeIntensity = 1;

    /// From 0 to 1, for the progress of the first bird.
    static float shakeAt(float percentComplete);

protected:
    void setup() override;
    void SetupIndividual(FlockScatterIndividual& bird) override;
    void syncUpdate(float percentComplete) override;

private:
    float treeShakeValue = 0;
};

} // namespace tidelark
