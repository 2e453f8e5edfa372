// One visit to a state: which of its clips play, how strongly, and how far along they are.
#pragma once

#include "engine/animation/animator_controller.h"

namespace tidelark {

class PoseMixer;

class StatePlayback {
public:
    /// Picks the variant. `startTime` is in passes.
    void start(const AnimatorState& state, const AnimatorParameters& parameters, double startTime);
    /// `controller` is given each time because an override may be swapped in while the state plays.
    void advance(const AnimatorController& controller, const AnimatorParameters& parameters, float seconds);
    void addPose(PoseMixer& mixer, float weight) const;
    /// Those of the last advance, from the clip with the greatest weight.
    void passEvents(PoseMixer& mixer) const;

    const AnimatorState& state() const { return *_state; }
    double time() const { return std::max(_time, 0.0); }
    /// A looping state reaches an exit time of up to 1 once in each pass; otherwise it stays reached.
    bool reached(float exitTime) const;

private:
    struct WeightedClip {
        Ref<AnimationClip> clip;
        float weight;
    };

    void weighClips(const AnimatorController& controller, const AnimatorParameters& parameters);
    bool loops() const;
    const Ref<AnimationClip>& leadingClip() const;

    const AnimatorState* _state = nullptr;
    std::size_t _variant = 0;
    std::vector<WeightedClip> _clips;
    double _previousTime = 0, _time = 0;
};

} // namespace tidelark
