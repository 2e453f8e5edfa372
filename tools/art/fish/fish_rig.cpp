#include "tools/art/fish/fish_rig.h"

#include <fmt/format.h>

#include <numeric>

namespace tidelark::art {
namespace {

constexpr float jointSpacing = 12;

/// A wave that runs down the body from the head to the tail.
struct Stroke {
    std::string name;
    float seconds = 1;
    float beats = 1;
    /// Degrees that the tail joints bend.
    float bend = 0;
    /// How many waves fit on the body: few curl it into a C, more make an S.
    float waves = 0.8f;
    float finSweep = 12;
    /// A burst starts and ends at rest instead of looping.
    bool isBurst = false;
};

NodePose poseOf(const Stroke& stroke, int joint, float phase) {
    const float strength = stroke.isBurst ? ramp(0, 0.12f, phase) * ramp(1, 0.45f, phase) : 1;
    const float beat = phase * stroke.beats * tau;
    if (joint >= FishRig::rightFin) {
        const float side = joint == FishRig::rightFin ? 1 : -1;
        return {turn(-side * stroke.finSweep * strength * (0.6f + std::sin(2 * beat + side)), yAxis)};
    }
    const float tailwards = share(joint - FishRig::firstSpine, FishRig::spineCount - 1);
    const float wave = std::sin(beat - tailwards * stroke.waves * tau);
    // The head swings against the body, which keeps the fish on its course.
    const float bend = joint == FishRig::firstSpine ? -0.3f * std::sin(beat - stroke.waves * pi)
                                                    : ramp(-0.05f, 0.8f, tailwards) * wave;
    return {turn(stroke.bend * strength * bend, yAxis)};
}

} // namespace

Binding FishRig::bindingAt(float along) {
    return Binding::alongChain(firstSpine, spineCount, along / jointSpacing - 0.5f);
}

Model FishRig::build(const FishRecipe& recipe, Vector3 shoulder) {
    Model model;
    int parent = model.addJoint("C_HOOK_jnt", std::nullopt, {});
    for (int i = 0; i < spineCount; ++i) {
        const float along = static_cast<float>(i) * jointSpacing;
        parent = model.addJoint(fmt::format("spine_{}", i), parent, -zAxis * along * recipe.length / 100.f);
    }
    const int shoulderJoint = bindingAt(recipe.pectoral.along).joint;
    model.addJoint("fin_right", shoulderJoint, shoulder);
    model.addJoint("fin_left", shoulderJoint, shoulder * Vector3(-1, 1, 1));

    std::vector<int> moved(leftFin);
    std::iota(moved.begin(), moved.end(), firstSpine);
    const float supple = recipe.suppleness, pace = 0.7f + 0.35f * recipe.length, waves = 0.5f + 0.3f * supple;
    for (const Stroke& stroke : {Stroke{"swim", 0.95f * pace, 1, 11 * supple, waves, 7},
                                 Stroke{"idle", 2.6f * pace, 1, 5.5f * supple, waves, 14},
                                 Stroke{"struggle", 0.5f * pace, 1, 15 * std::sqrt(supple), waves * 0.55f, 18},
                                 Stroke{"flail", 1.4f, 4, 20 * std::sqrt(supple), waves * 0.5f, 22, true}})
        model.clips.push_back({stroke.name, stroke.seconds, moved,
                               [stroke](int joint, float phase) { return poseOf(stroke, joint, phase); },
                               !stroke.isBurst});
    return model;
}

} // namespace tidelark::art
