// Moves the one fish of the fishing scene: to the lure, from side to side on the line, and in to the bank when it
// gives up. Its model is that of the cast result, and stays hidden until it is caught.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace tidelark {

class Animator;
class GameState;
class IGameplayInfoProvider;
class ParticleSystem;
class ReelState;
struct Fish;

class FishBehaviour : public Component {
public:
    enum class FishState {
        default_state = -1,
        wandering,
        curious,
        fighting,
        givingup,
        caught,
        biting,
        fighting_out_of_water
    };

    // Each cast draws one value of each list.
    std::vector<float> wanderSpeedValues{0.5f, 1.5f, 2.5f};
    std::vector<float> fightSpeedValues{3, 4, 5};
    std::vector<float> turnRateValues{280, 360, 420};
    std::vector<float> minTimeToChangeDirectionValues{1, 2, 2.5f};
    std::vector<float> maxTimeToChangeDirectionValues{3.5f, 4, 4.5f};

    /// Near the rod, the fish stays within this many degrees of the cast's direction.
    float maxAngleToSideClose = 30;
    float initialFishDepth = -4;
    /// From the rod's tip at the cast.
    Vector3 leaveWaterAnimationOffset{0};
    Handle<Node> fishContainer;
    Event<> OnFishDoneSwimming;

    /// The model's hook joint, or the fish itself while it has no model.
    Handle<Node> fishHookLocation() const { return _fishHookLocation ? _fishHookLocation : node(); }
    float catchTimeLeft() const;
    void SetFishState(FishState state);

    void onStart() override;
    void onUpdate() override;

private:
    static constexpr float maxSafeBoundsCheckDistance = 5;
    static constexpr float giveUpStateTime = 1.5f;
    static constexpr float maxUnderwaterPositionY = -0.1f;

    void handleStateChanged(const Handle<GameState>& fromState, const Handle<GameState>& toState);
    void SetFishBehaviorParameters();
    void beginCast();
    void approachLure(bool biteInstant);
    void beginFight();
    void giveUp();
    void leaveWater();

    void handleCastResult();
    void UpdateFishModel();
    void refreshVisibility() const;
    Routine startWaterDrops();
    void stopWaterDrops() const;

    // Swimming (fish_swimming.cpp)
    void glideIn();
    bool glideInForDuelEnd();
    void swim();
    void chooseCourse();
    void NewFishDirection();
    void MoveInDirection(Vector3 dir);
    bool IsFishInSafeBounds(bool& crossedLeft) const;
    void TurnTowardsDirection(Vector3 dir) const;
    void TurnTowardsPoint(Vector3 point) const;

    float currWanderSpeed = 2, currFightSpeed = 4, currTurnRate = 360;
    float currMinTimeToChangeDirection = 2, currMaxTimeToChangeDirection = 4;

    FishState _fishState = FishState::default_state;
    /// None when a new one is due.
    std::optional<Vector3> _fishDirection;
    float _pointExpirationTime = 0;
    Vector3 _fishTargetPoint{0};
    bool _swimLeft = false;
    Vector3 _currentFishPosition{0}, _currentFishVelocity{0};
    Vector3 _initialCastPosition{0}, _initialCastDirection{0};
    /// The start of a glide to the bank.
    Vector3 _lastMovePosition{0};
    float _giveUpTimeLeft = 0;
    /// A duel's catch time when its last glide began; -1 before.
    float _lastCatchTimeTotal = -1;

    Handle<ReelState> _reelState;
    Handle<IGameplayInfoProvider> _fishingGameplayInfo;

    /// Whose model is loaded.
    Ref<Fish> fish;
    Handle<Animator> _fishAnimator;
    Handle<ParticleSystem> _waterDrops;
    Handle<Node> _fishHookLocation;
};

} // namespace tidelark
