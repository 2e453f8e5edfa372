/*
 * Builds the skeleton of hand, pole, rotor and crank, and the clips that move it. A `Hold`
 * describes the whole rod in a few numbers, and `poseOf` spreads it over the hand and the 14 pole
 * joints. `movement` runs through a list of holds, while `stance` sways about one. The reel clip
 * drives only the rotor and crank, which the other clips leave alone, so the two kinds share no
 * joint.
 */
#include "tools/art/tackle/rod_rig.h"

#include <fmt/format.h>

#include <numeric>

namespace tidelark::art {
namespace {

/// How the rod is held. Angles are degrees.
struct Hold {
    Vector3 hand;
    // Upwards from level.
    float lift = 0;
    float right = 0;
    /// How far the whole pole curves, down and to the left.
    Vector2 bend;
};

constexpr Hold ready{{0.285f, -0.6f, 1.16f}, 29, -4.2f, {5, 1}};
constexpr Hold drawnBack{{0.27f, -0.48f, 1.02f}, 82, -6, {-16, 0}};
// A negative `bend.x` curves the pole up and back: lifted 62 and bent 48 more, the tip points
// about 110 degrees up, behind the angler.
constexpr Hold loaded{{0.27f, -0.52f, 1.1f}, 62, 2, {-48, 0}};
constexpr Hold thrown{{0.25f, -0.6f, 1.24f}, 17, -4.5f, {24, 2}};
constexpr Hold waiting{{0.285f, -0.61f, 1.16f}, 22, -4.2f, {7, 2}};
constexpr Hold struck{{0.28f, -0.54f, 1.1f}, 52, 6, {78, 26}};
constexpr Hold raised{{0.36f, -0.62f, 0.8f}, 58, 22, {46, 26}};

/// `side` is -1 for a fish far to the left and 1 for one far to the right.
Hold fighting(float side, float strength) {
    // At full strength the pole bends 44 degrees to the left for a fish on the left and 26 for one
    // on the right, while the hand turns from 0.5 to 7.5 degrees right.
    return {{0.28f, -0.6f, 1.14f},
            mix(35.f, 42.f, strength),
            4 + 3.5f * side,
            {mix(52.f, 92.f, strength), mix(28.f, 35.f, strength) - 9 * side}};
}

NodePose poseOf(const Hold& hold, int joint) {
    // Rolled so that the reel shows to the left of the grip.
    const Quaternion roll = turn(-40, zAxis);
    if (joint == RodRig::hand) return {turn(hold.right, yAxis) * turn(-hold.lift, xAxis) * roll, hold.hand};
    // The shares run from 1/196 at the grip to 27/196 at the tip and sum to 1, so `bend` is the
    // curve of the whole pole. A bend of 78 turns the last joint by about 10.7 degrees.
    const float suppleness = (2 * static_cast<float>(joint - RodRig::firstPole) + 1) / square(RodRig::poleCount);
    // The pole inherits the hand's roll. Undoing it around the bend keeps down and left as the
    // angler sees them; otherwise the curve would lean by 40 degrees.
    return {glm::inverse(roll) * turn(-hold.bend.y * suppleness, yAxis) * turn(hold.bend.x * suppleness, xAxis) * roll};
}

// Each field follows its own curve through the keys. Keys carry no times, so a hold is made to
// last by repeating it.
Hold holdThrough(const std::vector<Hold>& keys, float phase) {
    const auto curveOf = [&](auto member) {
        std::vector<std::remove_cvref_t<decltype(ready.*member)>> values;
        values.reserve(keys.size());
        for (const Hold& key : keys) values.push_back(key.*member);
        return through(values, phase);
    };
    return {curveOf(&Hold::hand), curveOf(&Hold::lift), curveOf(&Hold::right), curveOf(&Hold::bend)};
}

std::vector<int> handAndPole() {
    // `rotor` is the first index after the pole, so it also counts the hand and pole joints: 15.
    std::vector<int> joints(RodRig::rotor);
    std::iota(joints.begin(), joints.end(), RodRig::hand);
    return joints;
}

ModelClip movement(std::string name, float seconds, std::vector<Hold> keys) {
    const auto pose = [keys](int joint, float phase) { return poseOf(holdThrough(keys, phase), joint); };
    return {std::move(name), seconds, handAndPole(), pose, false};
}

/// A held pose that breathes, with the tip tugged `tugs` times a loop.
ModelClip stance(std::string name, float seconds, Hold hold, float tugs, float tugDegrees) {
    const auto pose = [=](int joint, float phase) {
        Hold now = hold;
        now.lift += 0.45f * std::sin(phase * tau);
        now.right += 0.25f * std::cos(phase * tau);
        // `tugs` must be whole for the loop to close without a jump. The last factor varies the
        // tug between 0.3 and 1 of `tugDegrees`.
        now.bend.x += tugDegrees * std::sin(phase * tau * tugs) * (0.65f + 0.35f * std::sin(phase * tau * 2));
        return poseOf(now, joint);
    };
    return {std::move(name), seconds, handAndPole(), pose};
}

// A movement starts and ends on holds that the stances around it use: `wind_up` leads from `ready`
// to `drawnBack`, and `strike` ends in the hold of `fight_ahead`.
std::vector<ModelClip> clips() {
    std::vector<ModelClip> clips{stance("idle", 4, ready, 1, 0.6f),
                                 movement("wind_up", 0.5f, {ready, loaded, drawnBack, drawnBack}),
                                 stance("drawn", 2, drawnBack, 2, 2),
                                 movement("cast", 0.8f, {drawnBack, loaded, thrown, thrown, waiting, waiting}),
                                 stance("wait", 4, waiting, 2, 1),
                                 stance("bite", 1.2f, {waiting.hand, waiting.lift, waiting.right, {18, 5}}, 5, 11),
                                 movement("strike", 0.5f, {waiting, struck, struck, fighting(0, 1)}),
                                 stance("lift", 3, raised, 3, 3),
                                 {"reel", 1, {RodRig::rotor, RodRig::crank}, [](int joint, float phase) {
                                      // The rotor turns twice for each turn of the crank; whole
                                      // turns bring both back to their start.
                                      return NodePose{joint == RodRig::crank ? turn(360 * phase, xAxis)
                                                                             : turn(720 * phase, zAxis)};
                                  }}};
    for (const auto& [name, side] : {std::pair{"left", -1.f}, {"ahead", 0.f}, {"right", 1.f}}) {
        clips.push_back(stance(fmt::format("fight_{}", name), 1.6f, fighting(side, 1), 5, 7));
        clips.push_back(stance(fmt::format("tired_{}", name), 1.6f, fighting(side, 0), 3, 4));
    }
    return clips;
}

} // namespace

Binding RodRig::bindingAt(const RodBuild& build, float z) {
    // The half shifts the blend so that the middle of a pole segment follows its own joint alone,
    // while the start of the pole is shared equally by the hand and `pole_0`.
    return Binding::alongChain(hand, poleCount + 1, (z - poleStart) / (build.length - poleStart) * poleCount + 0.5f);
}

Model RodRig::build(const RodBuild& build) {
    Model model;
    // The order of the joints must match the constants in `RodRig`: hand 0, pole 1 to 14, rotor
    // 15, crank 16.
    int parent = model.addJoint("hand", std::nullopt, {});
    for (int i = 0; i < poleCount; ++i)
        parent = model.addJoint(fmt::format("pole_{}", i), parent,
                                zAxis * mix(poleStart, build.length, share(i, poleCount)));
    model.addJoint("rotor", hand, reelCentre(build));
    model.addJoint("crank", hand, reelCentre(build));
    // `parent` is now the last pole joint, so the tip marker follows the whole bend.
    model.addMarker("rod_tip", parent, zAxis * build.length);
    model.clips = clips();
    return model;
}

ModelClip RodRig::portrait() {
    return {"portrait", 1, handAndPole(), [](int joint, float) {
                // Lifts the grip by 62 degrees, then lets the pole droop by 0.75 to 10.5 degrees a
                // joint, 78.75 in all.
                return NodePose{turn(joint == hand ? -62 : 0.75f * static_cast<float>(joint), xAxis)};
            }};
}

} // namespace tidelark::art
