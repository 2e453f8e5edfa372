// One bird in free flight: it wanders, holds a course, circles or follows a flock.
#pragma once

#include "gameplay/ambience/birds/bird_flight_base.h"

namespace tidelark {

class BirdFlock;

class Bird : public BirdFlightBase {
public:
    /// From then on it moves only when its owner calls `syncUpdate`.
    void setPartOfFlock(const Handle<BirdFlock>& newFlock);
    void syncUpdate() { updateBirdFlight(); }

    void onStart() override;
    void onUpdate() override;

private:
    void updateBirdFlight();
    void doBirdNavigation();
    void followOrders();
    void handleMotion();
    void handleCircularMotion();

    Handle<BirdFlock> flock;
    float circleAngle = 0;
    /// The wobble, along the bird's right and up axes.
    Vector2 displacement;
    Vector2 targDisplacement;
};

} // namespace tidelark
