// The flight that a single bird and a whole flock share: speed, random changes of course, and keeping in bounds.
#pragma once

#include "gameplay/ambience/birds/bird_records.h"

namespace tidelark {

class BirdFlightBase : public Component {
public:
    static constexpr float cLIM_TILT = 15;
    static constexpr float cTILT_TO_AVOID = 20;

    Ref<BirdParams> Params;
    BirdOrders Orders = BirdOrders::Wander;
    BirdOrders OrdersAfterBoundary = BirdOrders::Wander;
    tidelark::BoundaryBehaviour BoundaryBehaviour = BoundaryBehaviour::WarpToRandom;
    BirdBoundaries Boundaries;
    BirdCircle Circle;

    /// Where it flies, before any wobble.
    Vector3 position;
    Quaternion targRot;
    float targSpeed = 0;

    void spawnIntoGame(const BirdSpawn& spawn, const BirdBoundaries& boundaries);
    virtual void resetLag() {}

    /// Gives the bird a material of its own with a random wing beat. It goes when the renderer does.
    static void setupBirdMesh(const Handle<Node>& bird);
    static Quaternion limitTilt(Quaternion rotation);
    static float calculateTiltSpeedIncrease(Vector3 forward);
    static Quaternion limitTargToBoundaries(const BirdBoundaries& boundaries, Quaternion rotation, Vector3 position);
    static bool isOutsideBoundaries(const BirdBoundaries& boundaries, tidelark::BoundaryBehaviour behaviour,
                                    Vector3 position);
    static Quaternion getRotationToCenter(Vector3 position);
    static void warpToOpposite(const BirdBoundaries& boundaries, BirdFlightBase& bird);
    static void warpToRandom(const BirdBoundaries& boundaries, BirdFlightBase& bird);
    static void giveBirdRandomStartPos(Node& transform, const BirdBoundaries& boundaries);
    static float to180(float angle);

protected:
    /// For a divisor in which zero counts as one.
    static float orOne(float divisor);
    static Vector2 nextWobble(Vector2 wobble);

    void takeOff();
    /// Counts down the pause after a boundary; true when there is none.
    bool isThinking();
    bool isOwnFrame(int period) const;
    /// The larger the `odds`, the rarer a change.
    void maybeChangeCourse(int odds);
    void flyForward();
    void turnTowardsTarget(float seconds);
    /// True when it was warped.
    bool handleBoundaries();

    float speed = 0;
    float timeToNotThink = 0;
    /// Spreads the birds' decisions over the frames.
    int myRandomNumber = 0;
};

} // namespace tidelark
