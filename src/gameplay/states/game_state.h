// One step of fishing. Exactly one state is current at a time.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class GameState : public Component {};

/// Marks the states in which a caught fish is shown.
class ICaughtState {
public:
    virtual ~ICaughtState() = default;
};

} // namespace tidelark
