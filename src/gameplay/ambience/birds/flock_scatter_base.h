// Birds that burst from one spot when the camera comes close, fly far away along a bent path, and are gone.
#pragma once

#include "gameplay/ambience/birds/bird_records.h"

#include <array>

namespace tidelark {

struct FlockScatterIndividual {
    /// Empty once the bird has arrived.
    Handle<Node> Object;
    /// Where its three segments end, as shares of the flight.
    std::array<float, 3> FlightSegments{};
    /// Its offset from the group's path, and its up direction, at the ends of the segments.
    std::array<Vector3, 4> OffsetAtTime;
    std::array<Vector3, 4> UpAtTime;
    float PercentComplete = 0;
    float MoveRate = 0;
    float Delay = 0;
};

class FlockScatterBase : public Component {
public:
    static constexpr std::array<float, 3> cFLIGHT_SEGMENTS{0.0825f, 0.42f, 1};
    static constexpr float cFLY_TO_DIST = 600;
    static constexpr float cSTART_FLIGHT_AT = 0.0425f;

    Ref<BirdParams> Params;
    float SpeedMult = 2.75f;
    Ref<tidelark::Template> Template;
    int NumBirds = 20;
    bool DebugScatterAtStart = false;
    float BurstDistance = 30;
    float VariationDistance = 15;
    float TriggerAtCameraDistance = 40;
    Handle<Node> OverrideTarget;

    virtual void scatter() { hasStartedScatter = true; }

    void onStart() override;
    void onUpdate() override;

protected:
    virtual void setup();
    virtual void SetupIndividual(FlockScatterIndividual& bird) {}
    /// Each frame of the scatter, with the progress of the first bird.
    virtual void syncUpdate(float percentComplete) {}

private:
    void SetupTargets();
    void SetupBirds();
    bool isCameraClose() const;
    Vector3 groupPointAt(float progress) const;
    void advance(FlockScatterIndividual& bird, Vector3 groupPoint) const;
    void place(const FlockScatterIndividual& bird, Vector3 groupPoint) const;

    std::vector<FlockScatterIndividual> birds;
    bool hasStartedScatter = false;
    Vector3 startPos;
    Vector3 initialTarget;
    Vector3 endTarget;
    Handle<Node> currentCameraTransform;
};

} // namespace tidelark
