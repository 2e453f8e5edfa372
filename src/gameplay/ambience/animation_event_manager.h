// Lets animation clips slow the whole game down and bring it back.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class AnimationEventManager : public Component {
public:
    float slowMoPercent = 25;
    float speedRampTime = 0.16f;

    void SlowMoStart() { rampTimeScale(slowMoPercent / 100); }
    void SlowMoEnd() { rampTimeScale(1); }
    void SetPlaybackSpeed(float speed);

    void onEnable() override { stopAllRoutines(); }
    void onDisable() override { stopAllRoutines(); }

private:
    Routine rampTimeScale(float end);
};

} // namespace tidelark
