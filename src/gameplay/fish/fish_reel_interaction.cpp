/*
 * Turns a list of timed pulses into the fish's pull, with the base force in the gaps between them.
 * Reset loads the list and rewinds the index, and GetFishPower then only moves forward through it.
 */
#include "gameplay/fish/fish_reel_interaction.h"

namespace tidelark {
namespace {

// clang-format off
const std::vector<ScriptedFishForce> builtInScripts[] = {
    {{0.1f, 1.5f, 0.09f}, {0.27f, 0.5f, 0.06f}, {0.45f, 1.75f, 0.1f}, {0.55f, 0.5f, 0.1f}, {0.6f, 2, 0.09f},
     {0.75f, 1.5f, 0.12f}},
    {{0.1f, 2.5f, 0.09f}, {0.27f, 1.5f, 0.06f}, {0.45f, 0.8f, 0.1f}, {0.56f, 0.5f, 0.03f}, {0.6f, 1.3f, 0.09f},
     {0.75f, 2.3f, 0.1f}},
    {{0, 0.25f, 0.05f}, {0.1f, 0.25f, 0.05f}, {0.2f, 1.5f, 0.05f}, {0.3f, 0.75f, 0.05f}, {0.4f, 1.75f, 0.05f},
     {0.5f, 2.5f, 0.05f}, {0.6f, 0.5f, 0.05f}, {0.7f, 1.5f, 0.05f}, {0.8f, 1.75f, 0.05f}},
};
// clang-format on

} // namespace

void FishReelInteraction::Reset(float baseFishForce, std::span<const ScriptedFishForce> script) {
    if (script.empty()) {
        // fightType survives the reset, so successive resets without a script take scripts 0, 1, 2
        // and then 0 again.
        script = builtInScripts[fightType];
        fightType = (fightType + 1) % std::size(builtInScripts);
    }
    scriptedFishBehavior.assign(script.begin(), script.end());
    baseForce = baseFishForce;
    iCurrent = 0;
}

bool FishReelInteraction::hasPulseBegun(float normalizedTime) const {
    return iCurrent < scriptedFishBehavior.size() && normalizedTime >= scriptedFishBehavior[iCurrent].Time;
}

float FishReelInteraction::GetFishPower(float normalizedTime) {
    if (!hasPulseBegun(normalizedTime)) return baseForce;
    const ScriptedFishForce& pulse = scriptedFishBehavior[iCurrent];
    // With the first script, time 0.15 lies in the pulse from 0.1 to 0.19 and gives 1.5. Time 0.2
    // moves the index on, and since the next pulse starts at 0.27, the base force applies. A call
    // passes at most one pulse.
    if (normalizedTime > pulse.Time + pulse.Duration) ++iCurrent;
    return hasPulseBegun(normalizedTime) ? scriptedFishBehavior[iCurrent].Power : baseForce;
}

} // namespace tidelark
