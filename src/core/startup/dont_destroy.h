// Keeps a root node alive across scene loads.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class DontDestroy : public Component {
public:
    void onCreate() override;
};

} // namespace tidelark
