/*
 * Checks the rounding, smoothing, rotation, color, curve, bounds and random helpers against values
 * worked out by hand. The rotation tests fix the conventions that other code depends on: angles in
 * degrees, a left-handed space, and yaw applied last.
 */
#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "tests/support/near.h"

#include <set>

namespace tidelark {
namespace {

TEST(Scalar, RoundsTiesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {NAN, 0}, {1e20, INT32_MAX}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundToInt(value), rounded) << value;
}

TEST(Scalar, SmoothDampArrivesWithoutOvershooting) {
    float value = 0, velocity = 0;
    // The 120 steps cover two seconds, ten times the smoothing time. The velocity is passed by
    // reference and must be kept between calls.
    for (int frame = 0; frame < 120; ++frame) {
        value = smoothDamp(value, 10, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Rotation, IsLeftHandedWithYawLast) {
    EXPECT_THAT(fromEuler(0, 90, 0) * worldForward, isNear(worldRight));
    EXPECT_THAT(fromEuler(90, 0, 0) * worldForward, isNear(-worldUp));
    // Pitch first turns up into forward, and yaw then turns forward into right. In the other order
    // the result would be forward.
    EXPECT_THAT(fromEuler(90, 90, 0) * worldUp, isNear(worldRight));
    EXPECT_NEAR(signedAngle(worldForward, -worldRight, worldUp), -90, 1e-4);
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
    EXPECT_THAT(toEuler(fromEuler(-10, 200, 30)), isNear({350, 200, 30}));
    // Looking straight down, yaw and roll turn about the same axis, so the split between them is
    // not unique. The reading puts it all into yaw.
    EXPECT_THAT(toEuler(fromEuler(90, 40, 0)), isNear({90, 40, 0}));
    EXPECT_THAT(toEuler(fromEuler(0, 0, 360)), isNear({0, 0, 0}));
}

TEST(Rotation, DegenerateDirectionsAreHarmless) {
    EXPECT_THAT(lookRotation(Vector3(0)) * worldForward, isNear(worldForward));
    // Straight up and down are parallel to the usual up vector, and opposite directions have no
    // single axis of rotation, so both need a choice of their own.
    for (const Vector3& direction : {worldUp, -worldUp, -worldForward, normalized(Vector3(1, 2, 3))}) {
        EXPECT_THAT(lookRotation(direction) * worldForward, isNear(direction));
        EXPECT_THAT(fromToRotation(direction, -direction) * direction, isNear(-direction));
    }
}

TEST(Rotation, TurnsTheShortWay) {
    // From 10 to 300 is 290 degrees one way and 70 the other, so a step of 20 goes back through 0
    // to 350.
    EXPECT_THAT(toEuler(rotateTowards(fromEuler(0, 10, 0), fromEuler(0, 300, 0), 20)), isNear({0, 350, 0}));
}

TEST(Color, ReadsHtmlForms) {
    const std::pair<const char*, const char*> cases[] = {
        {"#f80", "#FF8800"}, {"#f5f8fb", "#F5F8FB"}, {"#00000080", "#00000080"}, {"Red", "#FF0000"}};
    for (const auto& [text, canonical] : cases) EXPECT_EQ(toHtmlColor(parseHtmlColor(text).value()), canonical);
    for (const char* text : {"", "#", "#12345", "#ggg", "#-1-1-1", "f80"}) EXPECT_FALSE(parseHtmlColor(text)) << text;
}

TEST(Curve, FollowsTangentsAndHoldsItsEnds) {
    const Curve line = Curve::linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.evaluate(0), 10);
    EXPECT_EQ(line.evaluate(9), 20);
    // An infinite outgoing tangent makes a step: the value stays 1 until the next key at time 1.
    EXPECT_EQ((Curve{{{0, 1, 0, INFINITY}, {1, 5}}}.evaluate(0.99f)), 1);
    EXPECT_EQ(Curve::smooth({{0, 0}, {1, 1}, {2, 1}}).evaluate(1.3f), 1);
    EXPECT_EQ(Gradient::between(Color::black, Color::white).evaluate(0.5f), Color::gray);
}

TEST(Bounds, TransformedBoxHoldsTheTurnedCorners) {
    // A quarter turn swaps the x and z extents, and they stay positive.
    const Bounds turned = Bounds{{0, 0, 1}, {1, 2, 3}}.transformed(glm::mat4_cast(fromEuler(0, 90, 0)));
    EXPECT_THAT(turned.center, isNear({1, 0, 0}));
    EXPECT_THAT(turned.extents, isNear({3, 2, 1}));
}

TEST(Random, ASeedReplaysAndIntegerRangesExcludeTheirEnd) {
    Random first(7), second(7);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(first.range(-1, 2));
        // One integer draw uses up one nextBits, so both generators stand at the same point after
        // the loop.
        second.nextBits();
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(first.value(), second.value());
    EXPECT_EQ(first.range(4, 4), 4);
}

} // namespace
} // namespace tidelark
