// Gives its node, once made, the name that code finds it by, where the template's name differs.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class RuntimeObjectName : public Component {
public:
    std::string runtimeName;

    void onCreate() override;
};

} // namespace tidelark
