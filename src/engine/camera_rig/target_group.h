// Several things for a GroupComposer to keep in the picture together.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace tidelark {

class TargetGroup : public Component {
public:
    struct Member {
        Handle<Node> target;
        float radius = 0;
    };
    struct Sphere {
        Vector3 center;
        float radius;
    };

    std::vector<Member> members;

    /// None when no member exists.
    std::optional<Sphere> enclosingSphere() const;
};

} // namespace tidelark
