// How a module of the engine gets its turn in the frame, without a central list:
//
//     const FrameSystem tweenSystem(FramePhase::Tweens, stepTweens, killAllTweens);
#pragma once

namespace tidelark {

/// In the order of a frame.
enum class FramePhase {
    Input,
    Network,
    Starts,
    Updates,
    Tweens,
    Tasks,
    Animators,
    LateUpdates,
    CameraRig,
    Effects,
    Layout,
    Render,
    EndOfFrame,
    Destruction,
};

class FrameSystem {
public:
    using Function = void (*)();

    /// Define it at namespace scope. `shutDown` forgets all that one run left behind; it is called after the scenes
    /// are gone. Either function may be null. Within a phase, lower `order` runs first.
    FrameSystem(FramePhase phase, Function step, Function shutDown = nullptr, int order = 0);

    static void run(FramePhase phase);
    static void shutDownAll();
};

} // namespace tidelark
