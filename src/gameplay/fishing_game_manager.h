// The hub of a fishing session: what the states, the scene's actors, the cameras and the screens share, and the notices
// through which they talk to each other. It also loads the location. The loop itself is run by the mode's driver.
#pragma once

#include "core/events/event_bus.h"
#include "core/startup/scene_object_singleton.h"
#include "engine/async/cancellation.h"
#include "engine/object/containers.h"
#include "engine/render/layers.h"
#include "engine/tween/tween.h"
#include "gameplay/fish/fish_behaviour.h"
#include "gameplay/header_options.h"
#include "ui_framework/screens/screen_hooks.h"

namespace tidelark {

class DuelGameModeBaseDriver;
class GameModeBaseDriver;
class IGameplayInfoProvider;
enum class BoostType;
struct CastResult;
struct Fish;
struct FishingLocation;
struct FishSizeSO;
struct H2HCastContext;
struct User;
struct UserLure;

/// DEFAULT until the gameplay camera has first reported its height.
enum class EnvironmentState { DEFAULT, UNDERWATER, ABOVEWATER };

/// Lets a water renderer stop its reflections together with the gameplay camera.
struct IWaterCameraEnabler {
    virtual ~IWaterCameraEnabler() = default;
    virtual void subscribeOnEnableCamera(const Action<bool>& callback) = 0;
    virtual void unsubscribeOnEnableCamera(const Action<bool>& callback) = 0;
};

class FishingGameManager : public SceneObjectSingleton<FishingGameManager>,
                           public IFullScreenHost,
                           public IWaterCameraEnabler {
public:
    // Notices, in the order of a cast

    Signal<> OnBoostUpdated;
    Signal<Ref<Fish>> OnLureSelected;
    Signal<> OnReadyToCast;
    /// The cast button went down, came up, and counted as a cast.
    Signal<> OnCastStart, OnCastReleased, OnCastButtonPressed;
    Signal<> OnCastFailed;
    Signal<> OnLureCast;
    /// Where the lure landed, and whether it was a sonar cast.
    Signal<Vector3, bool> OnCastTargetHit;
    Signal<Ref<CastResult>> OnCastResult;
    Signal<FishBehaviour::FishState> OnFishStateChange;
    Signal<> OnReleaseFishPress;
    Signal<> OnFishHooked;
    Signal<> OnFishGotAway;
    Signal<Vector3> OnFishOutOfWater;
    /// Another fish of a multi-hook catch is shown; with the size classes before and after.
    Signal<Ref<FishSizeSO>, Ref<FishSizeSO>> OnMultiCatchSwitch;
    Signal<> OnGameplayExit;

    // Notices of the view

    /// False while a full-screen screen hides the 3D scene.
    Signal<bool> OnEnableCamera;
    /// With the reference cameras and the cast targets of a location that has just loaded.
    Signal<Handle<Node>> OnSetupCamera, OnSetupUnderwaterCamera;
    Signal<std::vector<Handle<Node>>> OnSetupCastTargets;
    /// The lure picker opens, closes, and shows another lure.
    Signal<> OnGoUnderWater, OnLeaveUnderWater;
    Signal<Ref<Fish>> OnLureHilite;

    void RaiseOnReadyToCast() const { OnReadyToCast(); }
    void RaiseOnCastStart() const { OnCastStart(); }
    void RaiseOnCastRelease() const { OnCastReleased(); }
    void RaiseOnCastButton() const { OnCastButtonPressed(); }
    void RaiseOnCastFailed() const { OnCastFailed(); }
    void RaiseOnCastTargetHit(Vector3 position, bool isSonar) const { OnCastTargetHit(position, isSonar); }
    void RaiseOnGameplayExit() const { OnGameplayExit(); }
    void releaseFish() const { OnReleaseFishPress(); }
    void RaiseHeaderOptionsUpdated(const HeaderOptions& options);

    // Live values

    /// Both from 0 to 1.
    float lineTension = 0, fishHealth = 0;
    bool lineBroke = false;
    Vector3 lineWaterPosition{0};
    float fishMovementRadius = 0;
    Ref<FishSizeSO> fishSize;
    FishBehaviour::FishState fishState = FishBehaviour::FishState::wandering;
    Handle<IGameplayInfoProvider> fishingGameplayInfo;
    bool waterTransitionActive = false;
    /// The fish whose lure a duel's next cast uses.
    Ref<Fish> userTargetFish;
    /// Won in the last duel, and still to fly into the medals box.
    int medalsToAnimate = 0;
    /// The store's last choice of location in each of its sections.
    std::string selectedLocationForRodPacks, selectedLocationForLurePacks, selectedLocationForSpecialOfferPacks;

    void SetFishState(FishBehaviour::FishState state);
    void RegisterGameInfoProvider(const Handle<IGameplayInfoProvider>& controller) { fishingGameplayInfo = controller; }

    // The game mode

    enum class GameModeChangeType { GameModeStarted, GameModeStopped };
    struct GameModeChangeEvent : Quillon::EventBase {
        Handle<GameModeBaseDriver> gameModeBaseDriver;
        GameModeChangeType changeType;
    };

    Handle<GameModeBaseDriver> currentGameModeDriver;

    static Handle<GameModeBaseDriver> getCurrentGameMode();
    static std::string getCurrentGameModeName();
    static void setCurrentGameMode(const Handle<GameModeBaseDriver>& driver);
    /// Await it before opening another mode's screen.
    Task<> endCurrentGameMode();
    void onEnterGameMode(const Handle<GameModeBaseDriver>& driver) const;
    void onExitGameMode(const Handle<GameModeBaseDriver>& driver) const;
    bool isInDuelMode() const { return bool(dualGameModeDriver()); }
    Handle<DuelGameModeBaseDriver> dualGameModeDriver() const;

    // Casting

    void ResetCastResults();
    /// Empty in solo play.
    Ref<H2HCastContext> getCastContext() const;
    /// Copies the results that the server has just sent, since the player's own list changes again.
    void LockInCastResults();
    const std::vector<Ref<CastResult>>& GetCastResults() const { return _currentCastResults; }
    void SetCastResult(Ref<CastResult> castResult);
    Ref<CastResult> GetCurrentCastResult() const { return _currentCastResult; }

    // Boosts

    /// Those of which the player owned any when the last cast began.
    OrderedSet<BoostType> PreCastAvailableBoosts;

    void RefreshPreCastAvailableBoosts();
    /// Switched on for the next cast. It is the player's own set.
    const OrderedSet<BoostType>& Boosts() const;
    void AddBoost(BoostType type);
    void RemoveBoost(BoostType type);
    void ToggleBoost(BoostType type);
    /// `userLure` may be empty.
    float getChancePercentForLure(const Ref<UserLure>& userLure) const;

    // Lures

    void SetCurrentFish(Ref<Fish> lure);
    Ref<Fish> GetCurrentLure() const { return _currentFishLure; }
    /// Announces at most one lure in half a second, and always ends on the latest.
    void SetHighlightedFish(const Ref<Fish>& lure);
    /// Announces a waiting lure now.
    void clearHighlightFishDelay();
    /// Forgets a waiting lure, unannounced.
    void dropHighlightFishDelay();

    // The location (locations/location_loading.cpp)

    /// Set before its scenes load.
    Ref<FishingLocation> currentLocation;
    LayerMask aboveWaterLayers, belowWaterLayers;

    /// Downloads it first when it has to. Calls must not overlap. Behind the loading screen it reads the location's
    /// fish and rods at once, since no screen needs the frames.
    Task<> LoadLocation(std::string locationId, CancellationToken cancellationToken = {},
                        bool behindLoadingScreen = false);
    Task<> LoadLocationScenes(std::string sceneName, std::string underwaterSceneName,
                              CancellationToken cancellationToken = {});
    Task<> unloadLocationScenes();
    /// These two cost nothing when the view stays as it is.
    void setAboveWaterEnvironmentScene();
    void setUnderwaterEnvironmentScene();
    void EnableFX(bool hd) const;

    EnvironmentState GetCurrentEnvironmentState() const { return _currentActiveState; }
    Handle<Scene> GetCurrentEnvironment() const { return _environmentScene; }
    Handle<Node> GetUnderwaterReferenceCam() const { return _underwaterRefCamTransform; }

    // Screens

    void registerFullScreenUI(const Handle<UISimpleSceneController>& screen) override;
    void unRegisterFullScreenUI(const Handle<UISimpleSceneController>& screen) override;
    void subscribeOnEnableCamera(const Action<bool>& callback) override { OnEnableCamera.connect(callback); }
    void unsubscribeOnEnableCamera(const Action<bool>& callback) override { OnEnableCamera.disconnect(callback); }

    void onCreate() override;

private:
    void applyPendingHighlight();
    void refreshScreenVisibility();
    void handleSceneDismissed(const Handle<UISimpleSceneController>& screen) const;

    Task<> runTask(Task<> task, CancellationToken cancellationToken);
    void throwIfLoadCancelled(const CancellationToken& cancellationToken) const;
    Task<> loadEnvironmentScene(std::string sceneName);
    Task<> loadUnderwaterScene(std::string sceneName, std::string environmentName);
    void showLayers(LayerMask shown, LayerMask hidden) const;
    void SetLighting(bool forceBelowWater = false) const;
    void placeFishReflectionProbe() const;
    void precompileUnderwaterShaders() const;

    Ref<User> user;
    EventHubChannel<HeaderNavOptionsUpdatedEvent> headerOptionsUpdatedChannel;
    Ref<CastResult> _currentCastResult;
    std::vector<Ref<CastResult>> _currentCastResults;
    std::vector<Handle<UISimpleSceneController>> _fullScreenUiScenes;

    Ref<Fish> _currentFishLure;
    /// The lure announced last, and the one that waits for the cooldown to end.
    Ref<Fish> highlightedFish, targetFishHighlight;
    bool highlightCooldown = false;
    Tween cooldownResetCall;

    Handle<Scene> _environmentScene, _locationUnderwaterScene;
    EnvironmentState _currentActiveState = EnvironmentState::DEFAULT;
    Handle<Node> _underwaterRefCamTransform;
    /// The nodes of each view's lights and reflection probes.
    std::vector<Handle<Node>> aboveWaterLights, belowWaterLights;
};

} // namespace tidelark
