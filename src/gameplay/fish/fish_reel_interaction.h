// A scripted pull for the reel fight: pulses of force over a fight whose time runs from 0 to 1.
#pragma once

#include <span>
#include <vector>

namespace tidelark {

struct ScriptedFishForce {
    float Time = 0;
    float Power = 0;
    float Duration = 0;
};

class FishReelInteraction {
public:
    /// `script` is in rising time. Without one, the three built-in scripts take turns.
    void Reset(float baseFishForce, std::span<const ScriptedFishForce> script = {});
    /// Time must not run backwards between two resets.
    float GetFishPower(float normalizedTime);

private:
    bool hasPulseBegun(float normalizedTime) const;

    std::size_t fightType = 0;
    std::size_t iCurrent = 0;
    float baseForce = 0;
    std::vector<ScriptedFishForce> scriptedFishBehavior;
};

} // namespace tidelark
