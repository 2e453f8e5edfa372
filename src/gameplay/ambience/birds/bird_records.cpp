/*
 * Lists the enum values and setting fields of the ambient birds by name for the engine's describe
 * macros, with no logic of its own.
 */
#include "gameplay/ambience/birds/bird_records.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"
#include "engine/templates/template.h"

namespace tidelark {

DESCRIBE_ENUM(BirdOrders, Wander, StraightLine, FollowFlock, Circle);
DESCRIBE_ENUM(BoundaryBehaviour, WarpToRandom, WarpToOpposite, TurnToCenter, Disappear, Nothing);

DESCRIBE(BirdParams, Asset) {
    FIELDS(Speed, SecondsToAccelerate, SecondsToTurn, FrequencyOfRandomness, RiseAndFallDist, RandomDisplacement);
}

DESCRIBE(BirdBoundaries) {
    FIELDS(Radius, XRadiusScale, ZRadiusScale, MinSuggestedAltitude, MaxSuggestedAltitude);
}

DESCRIBE(BirdCircle) {
    FIELDS(Center, Radius, FluctuateRadius, FlyClockwise);
}

DESCRIBE(BirdSpawn) {
    FIELDS(BirdOrFlockTemplate, NumberToSpawn, Delay, SpawnRandomness, OverrideStartPos, OverrideStart, OverrideTarget,
           Orders, OrdersAfterBoundary, BoundaryBehaviour);
}

// Each type stands next to its number here, while the struct declares the types first and then the
// numbers. A new kind needs both of its members added in both places.
DESCRIBE(BirdLaunch, Component) {
    FIELDS(Type1, NumberType1, Type2, NumberType2, Type3, NumberType3, Type4, NumberType4, Type5, NumberType5, Type6,
           NumberType6);
}

} // namespace tidelark
