// The settings of the ambient birds.
#pragma once

#include "engine/content/asset.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tidelark {

class Template;

enum class BirdOrders { Wander, StraightLine, FollowFlock, Circle };
enum class BoundaryBehaviour { WarpToRandom, WarpToOpposite, TurnToCenter, Disappear, Nothing };

struct BirdParams : Asset {
    float Speed = 13;
    float SecondsToAccelerate = 1;
    float SecondsToTurn = 1;
    float FrequencyOfRandomness = 1;
    /// How far the members of a flock bob.
    float RiseAndFallDist = 0.5f;
    /// How far a bird wobbles off its course.
    float RandomDisplacement = 1.85f;
};

/// A level circle around the world's origin, and the heights to keep between.
struct BirdBoundaries {
    float Radius = 1200;
    float XRadiusScale = 1;
    float ZRadiusScale = 1;
    float MinSuggestedAltitude = 100;
    float MaxSuggestedAltitude = 250;
};

struct BirdCircle {
    Handle<Node> Center;
    float Radius = 30;
    float FluctuateRadius = 0.05f;
    bool FlyClockwise = true;
};

struct BirdSpawn {
    Ref<Template> BirdOrFlockTemplate;
    int NumberToSpawn = 1;
    float Delay = 0;
    float SpawnRandomness = 0.1f;
    Vector3 OverrideStartPos;
    Handle<Node> OverrideStart;
    Handle<Node> OverrideTarget;
    BirdOrders Orders = BirdOrders::StraightLine;
    BirdOrders OrdersAfterBoundary = BirdOrders::Wander;
    tidelark::BoundaryBehaviour BoundaryBehaviour = BoundaryBehaviour::WarpToRandom;
};

struct BirdLaunch : Component {
    Ref<Template> Type1, Type2, Type3, Type4, Type5, Type6;
    int NumberType1 = 0, NumberType2 = 0, NumberType3 = 0, NumberType4 = 0, NumberType5 = 0, NumberType6 = 0;
};

} // namespace tidelark
