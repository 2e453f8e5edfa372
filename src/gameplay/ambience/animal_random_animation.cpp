/*
 * Draws a variant number once, at start, and sets it as an integer on the animator, so `anim` must
 * be assigned by then.
 */
#include "gameplay/ambience/animal_random_animation.h"

#include "engine/animation/animator.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"

namespace tidelark {

DESCRIBE(AnimalRandomAnimation, Component) {
    FIELDS(anim, indexA, indexB);
}

void AnimalRandomAnimation::onStart() {
    RandomCheck = randomRange(indexA, indexB);
    anim->setInteger("RandomCheck", RandomCheck);
}

} // namespace tidelark
