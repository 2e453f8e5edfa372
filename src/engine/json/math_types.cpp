// The descriptions and JSON forms of the mathematical values.
#include "engine/json/codec.h"
#include "engine/json/serializer.h"
#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/rect.h"
#include "engine/math/rotation.h"

namespace tidelark {
namespace {

/// [x, y, z], or one number for every axis.
template <class Vector>
Vector readVector(const Json& json) {
    // Going through the vector's own element type lets Vector2Int read its axes as integers while
    // the float vectors take fractions.
    const auto readAxis = [](const Json& axis) { return fromJson<typename Vector::value_type>(axis); };
    if (json.isNumber()) return Vector(readAxis(json));
    // The count must match exactly: [1, 2] is refused as a Vector3 rather than leaving z unset,
    // and the loop below can then index every axis.
    if (json.elements().size() != Vector::length()) json.failExpected(fmt::format("{} numbers", Vector::length()));
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = readAxis(json[axis]);
    return vector;
}

/// Three angles in degrees, or one about the z axis.
Quaternion readRotation(const Json& json) {
    // A bare 90 has to become (0, 0, 90) here, because readVector would spread it over all three
    // axes.
    return fromEuler(json.isNumber() ? Vector3(0, 0, json.asFloat()) : readVector<Vector3>(json));
}

/// "#RRGGBB" and its kin, or three or four channels from 0 to 1.
Color readColor(const Json& json) {
    // Three channels get an alpha of 1. Every other count goes to the four-channel reader, which
    // refuses anything that is not four long.
    if (json.isArray())
        return Color::fromVector(json.size() == 3 ? Vector4(readVector<Vector3>(json), 1) : readVector<Vector4>(json));
    const auto color = parseHtmlColor(json.asString());
    if (!color) json.failExpected("a colour");
    return *color;
}

/// A number, "linear", "easeInOut", or [time, value] pairs to pass through smoothly.
Curve readCurve(const Json& json) {
    if (json.isNumber()) return Curve::constant(json.asFloat());
    // The names come before the list check, since that check rejects all other text. Both presets
    // run from (0, 0) to (1, 1).
    if (json == "linear") return Curve::linear(0, 0, 1, 1);
    if (json == "easeInOut") return Curve::easeInOut(0, 0, 1, 1);
    if (!json.isArray()) json.failExpected("a number, linear, easeInOut or a list of [time, value]");
    std::vector<CurveKey> keys;
    for (const Json& pair : json.elements()) {
        const auto key = readVector<Vector2>(pair);
        // Only time and value are set, as Curve::smooth works out the tangents. The keys keep the
        // order of the list, which must ascend in time for Curve::evaluate to search it.
        keys.push_back({key.x, key.y});
    }
    return Curve::smooth(std::move(keys));
}

/// One colour, evenly spaced colours, or [time, colour] pairs.
Gradient readGradient(const Json& json) {
    if (json.isString()) return {{{0, readColor(json)}}};
    Gradient gradient;
    for (const Json& key : json.elements()) {
        // Each pass adds one key, so keys.size() is the index of this entry: three plain colours
        // land at 0, 0.5 and 1. The max keeps a single colour from dividing by zero.
        const float evenTime = float(gradient.keys.size()) / float(std::max<size_t>(json.size() - 1, 1));
        // Two elements mark a pair, because a colour written as an array has three or four.
        if (key.size() == 2) gradient.keys.push_back({key[0].asFloat(), readColor(key[1])});
        else gradient.keys.push_back({evenTime, readColor(key)});
    }
    return gradient;
}

} // namespace

DESCRIBE(Vector2) {
    COPIED_WHOLE();
    FIELDS(x, y);
    JSON_READER(readVector<Vector2>);
}

DESCRIBE(Vector2Int) {
    COPIED_WHOLE();
    FIELDS(x, y);
    JSON_READER(readVector<Vector2Int>);
}

DESCRIBE(Vector3) {
    COPIED_WHOLE();
    FIELDS(x, y, z);
    JSON_READER(readVector<Vector3>);
}

DESCRIBE(Vector4) {
    COPIED_WHOLE();
    FIELDS(x, y, z, w);
    JSON_READER(readVector<Vector4>);
}

DESCRIBE(Quaternion) {
    COPIED_WHOLE();
    FIELDS(x, y, z, w);
    JSON_READER(readRotation);
}

DESCRIBE(Rect) {
    COPIED_WHOLE();
    FIELDS(x, y, width, height);
}

DESCRIBE(Bounds) {
    COPIED_WHOLE();
    FIELDS(center, extents);
}

DESCRIBE(Color) {
    COPIED_WHOLE();
    FIELDS(r, g, b, a);
    JSON_READER(readColor);
}

// readColor returns a Color, whose conversion to Color32 clamps each channel and rounds it to a
// byte, so 0.5 becomes 128.
DESCRIBE(Color32) {
    COPIED_WHOLE();
    FIELDS(r, g, b, a);
    JSON_READER(readColor);
}

DESCRIBE(CurveKey) {
    FIELDS(time, value, inTangent, outTangent);
}

DESCRIBE(Curve) {
    COPIED_WHOLE();
    FIELD(keys);
    JSON_READER(readCurve);
}

DESCRIBE(GradientKey) {
    FIELDS(time, color);
}

DESCRIBE(Gradient) {
    COPIED_WHOLE();
    FIELD(keys);
    JSON_READER(readGradient);
}

} // namespace tidelark
