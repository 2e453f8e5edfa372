// Keeps the rod in the fishing scene in step with the inventory: a new model for each location, and the look of the
// equipped rod's level on it.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Animator;
class RodBehaviour;
struct RodData;

class RodController : public Component {
public:
    Handle<Node> rodContainer;
    /// Passed on from whichever model is in use.
    Event<> onRodCast;
    Event<> onRodHooked;
    /// There is a new model, with a new tip and a new animator.
    Event<> onRodTemplateUpdated;

    Handle<Animator> rodAnimator;
    int reelAnimationLayerIndex = 0;

    Handle<Node> rodTip() const;
    void reloadRod(bool locationChanged);

    void onCreate() override;
    void onDestroy() override;

private:
    void handleEquipmentUpdated();
    void HandleLocationsUpdatedEvent();
    Ref<RodData> findRodData() const;
    void replaceModel(const RodData& rodData);

    std::string selectedLocationId;
    Handle<RodBehaviour> rod;
};

} // namespace tidelark
