// A formation of birds, the children of its node, that flies as one. Members bob, wobble and swing wide in turns.
#pragma once

#include "gameplay/ambience/birds/bird_flight_base.h"

namespace tidelark {

struct BirdFlockIndividual {
    Handle<Node> transform;
    Vector3 Formation;
    /// From -1 on the far left to 1 on the far right.
    float LagLR = 0;
    Vector2 Displacement;
    Vector2 TargDisplacement;
};

class BirdFlock : public BirdFlightBase {
public:
    float cLAG_WIDTH = 45;
    float cLAG_SPRING_K = 1.5f;
    float cLAG_INTENSITY = 4;

    void resetLag() override;
    void onCreate() override;
    void onUpdate() override;

private:
    /// A point that trails, on a spring, behind the left wing, the centre or the right wing.
    struct Trail {
        float side = 0;
        Vector3 lagPos;
        Vector3 lagOffset;
    };

    Vector3 anchorOf(const Trail& trail) const;
    void FlockBrain();
    void HandleMotion();
    void HandleIndividualMotion(BirdFlockIndividual& bird, int index);

    std::vector<BirdFlockIndividual> birdInfo;
    Trail _left{-1}, _centre{0}, _right{1};
};

} // namespace tidelark
