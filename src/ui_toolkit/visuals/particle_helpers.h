// Small components through which clips and wired events reach particle systems.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Image;
class ParticleSystem;

/// Follows a flag that a clip keyframes. Every start of its node's system begins clean.
class AnimationParticlePlayer : public Component {
public:
    bool play = false;

    void onCreate() override { apply(); }
    void onUpdate() override;

private:
    void apply();

    bool prevPlayState = false;
};

/// The same for a list of systems, whose live particles stay.
class AnimationParticlePlayer2 : public Component {
public:
    bool play = false;
    std::vector<Handle<ParticleSystem>> particles;
    Event<> onPlay;
    Event<> onStop;

    /// These leave the flag as it is.
    void PlayNow();
    void StopNow();

    void onUpdate() override;

private:
    bool prevPlayState = false;
};

class ParticleController : public Component {
public:
    std::vector<Handle<ParticleSystem>> particles;

    void PlayParticles(bool value);
};

/// Lets particles start on the picture that an image has at creation.
class ParticleShapeSpriteSetter : public Component {
public:
    Handle<Image> image;
    Handle<ParticleSystem> particles;

    void onCreate() override;
};

class ParticleEmmisionRateSetter : public Component {
public:
    /// Particles a second, of its node's system.
    void SetEmissionRate(int newValue);
};

} // namespace tidelark
