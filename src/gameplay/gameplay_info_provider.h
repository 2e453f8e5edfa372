// The read-only view of the fishing scene's geometry.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/object.h"

namespace tidelark {

class Node;

class IGameplayInfoProvider {
public:
    virtual Vector3 GetRodTipPosition() const = 0;
    virtual float GetLineLength() const = 0;
    virtual Vector3 GetLurePosition() const = 0;
    virtual Vector3 GetLureHookPosition() const = 0;
    virtual Vector3 GetEndLinePosition() const = 0;
    virtual Vector3 GetFishermanPosition() const = 0;
    virtual Vector3 GetFishermanForward() const = 0;
    virtual Handle<Node> GetGameplayCamera() const = 0;
    virtual Vector3 GetFishOutOfWaterPosition() const = 0;
    // The one call here that is not const, so a holder of a const reference can't make it.
    virtual void SyncLureAndFishAnimation() = 0;

protected:
    // Protected and not virtual, so an implementation can't be deleted through this interface:
    // whoever holds one must leave its lifetime to others.
    ~IGameplayInfoProvider() = default;
};

} // namespace tidelark
