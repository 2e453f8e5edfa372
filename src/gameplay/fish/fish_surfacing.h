// Gives the fight something to look at: a fish's back cuts the water at the end of the line, and now and then it leaps.
// It is a stand-in of the right size class, since the species stays a secret until the catch.
#pragma once

#include "engine/async/routine.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "gameplay/fish/fish_behaviour.h"

namespace tidelark {

class FishingLine;

class FishSurfacing : public Component {
public:
    /// A model with its mouth at the origin.
    Handle<Node> standIn;
    /// Drawn to the stand-in's mouth, so this must update after the gameplay controller.
    Handle<FishingLine> line;
    /// Moved to where the fish breaks the surface, before `onSplash`.
    Handle<Node> splashPoint;
    /// The model's scale for each size class, from small to jumbo.
    std::vector<float> scales{1, 1, 1, 1};
    float minLeapWait = 1.5f, maxLeapWait = 3;
    float leapSeconds = 0.8f;
    /// For a fresh fish; a tired one reaches half of it.
    float leapHeight = 1;
    Event<> onSplash;

    void onStart() override;
    void onUpdate() override;

private:
    void handleFishStateChanged(FishBehaviour::FishState state);
    void surface();
    Routine keepLeaping();
    Routine leap();
    void splash() const;

    Routine _leaping;
    Vector3 _waterPoint{0}, _heading{1, 0, 0};
    float _height = 0, _pitch = 0;
};

} // namespace tidelark
