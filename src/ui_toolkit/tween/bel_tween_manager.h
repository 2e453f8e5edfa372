// Shows and hides one piece of interface by playing its tween components together. It lets touches through only while
// the piece is on, and holds one count in the screen's VisibilityManager while the piece can be seen.
#pragma once

#include "ui_toolkit/tween/bel_tweener.h"

namespace tidelark {

class AudioStateManager;
class CanvasGroup;
class VisibilityManager;

enum class PermissionModes { DoNotRequirePermission, RequirePermission };

struct BelTweenManagerOptions {
    PermissionModes permissionMode = PermissionModes::DoNotRequirePermission;
    /// Passes of the ON tweens: 0 and 1 both play once, and a negative number never ends.
    int loops = 0;
    float delayBetweenLoops = 0;
    bool allowInputUponVisible = false;
    bool allowInputUntilInvisible = false;
    /// Hide as soon as the show has completed.
    bool autoOff = false;
    bool doNotSetBlocksRaycasts = false;
    Handle<VisibilityManager> visibilityManager;
    Handle<AudioStateManager> audioStateManager;
};

struct BelTweenManagerVisibilityEvents {
    Event<> onVisible, onInvisible, onONTweensComplete, onTweenOn, onTweenOff;
};

struct BelTweenManagerDelayedEvents {
    /// Real seconds after each start of the ON tweens.
    float delay = 0;
    Event<> callback;
};

class BelTweenManager : public Component {
public:
    enum class PhaseState { Off, Showing, On, Hiding };
    enum class OnState { StartOff, PlayAutomatically, StartOn };

    OnState startBehavior = OnState::StartOff;
    /// When none are listed, those on its own node.
    std::vector<Handle<BelTweener>> tweens;
    Handle<CanvasGroup> canvasGroup;
    BelTweenManagerOptions options;
    BelTweenManagerVisibilityEvents visibilityEvents;
    std::vector<BelTweenManagerDelayedEvents> delayedEvents;

    void On();
    void Off();
    void Show(bool show) { show ? On() : Off(); }
    /// These jump to a look. The phase stays Showing or Hiding, and SetOff gives no count back.
    void SetOn();
    void SetOff();
    void ShowInstant(bool show) { show ? SetOn() : SetOff(); }
    void SetBoolTrue(const std::string& /*boolName*/ = {}) { On(); }
    void SetBoolFalse(const std::string& /*boolName*/ = {}) { Off(); }
    void Restart();
    void Pause();
    void Resume();
    void SetShowPermission(bool showAllowed) { preventShow = !showAllowed; }

    /// From the start of a show to the end of the hide.
    bool IsVisible() const { return _isVisible; }
    PhaseState Phase() const { return _phase; }
    const std::vector<Handle<BelTweener>>& Tweens() const { return tweens; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { cleanUp(); }

private:
    bool isActive() const;
    bool mayShow();
    void forEachTween(void (BelTweener::*operation)()) const;
    void playOnTweens();
    void fireDelayedEvents();
    void killDelayedCalls();
    void setBlocksRaycasts(bool blocks) const;
    void cleanUp();

    void IncrementVisibility();
    void DecrementVisibility();
    void OnTweenOnCompleted();
    void holdScreenCount();
    void releaseScreenCount();

    PhaseState _phase = PhaseState::Off;
    bool _isVisible = false;
    bool _holdsScreenCount = false;
    bool on = false;
    bool preventShow = false;
    bool wasOnWhenDisabled = false;
    int tweenRunningCount = 0;
    int completedTweens = 0;
    int loopCount = 0;
    std::vector<Tween> delayTweens;
};

} // namespace tidelark
