// Lets each animal of the scenery play one of its controller's variants, so that no two move alike.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Animator;

class AnimalRandomAnimation : public Component {
public:
    Handle<Animator> anim;
    /// The variants to draw from; `indexB` is excluded.
    int indexA = 0, indexB = 3;
    int RandomCheck = 0;

    void onStart() override;
};

} // namespace tidelark
