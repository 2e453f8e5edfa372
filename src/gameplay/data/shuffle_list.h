// Shuffling with the game's one shared generator.
#pragma once

#include "engine/math/random.h"

namespace tidelark {

/// Shuffles a list in place, from its end, with the game's one shared generator: the duel's choice of fish and the
/// aquarium's fish.
struct ShuffleListExtension {
    template <class List>
    static void Shuffle(List& list) {
        Random::shared().shuffle(list);
    }
};

} // namespace tidelark
