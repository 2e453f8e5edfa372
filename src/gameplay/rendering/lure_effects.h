// The water around the lure and the hooked fish: splashes, and the ripples that trail where the line goes in.
#pragma once

#include "engine/math/vector.h"
#include "gameplay/fish/fish_behaviour.h"

#include <optional>

namespace tidelark {

class ParticleSystem;

class LureEffects : public Component {
public:
    Handle<ParticleSystem> splashEffect;
    Handle<ParticleSystem> splashEffectSmall1;
    Handle<ParticleSystem> splashEffectSmall2;
    Handle<ParticleSystem> rippleEffect;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    static constexpr float rippleVerticalOffset = 0.1f;

    void onCastTargetHit(Vector3 position, bool isSonar);
    void onFishStateChange(FishBehaviour::FishState state);
    void onFishOutOfWater(Vector3 position);
    void endRipple();
    void splashAfter(float seconds, Handle<ParticleSystem> splash);

    std::vector<ScopedConnection> _subscriptions;
    /// The ripple's rate over distance as it was authored.
    std::optional<float> rippleRate;
    bool isFishInWater = false;
    int rippleFrameDelay = 0;
};

} // namespace tidelark
