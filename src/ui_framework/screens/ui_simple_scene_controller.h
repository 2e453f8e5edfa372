// The usual base of a screen: one that animates in and out, answers the back key and has a place among the cameras.
// See docs/screens.md.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/tween/tween.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

class StackedCameraData;
class VisibilityManager;

class UISimpleSceneController : public UISceneBase {
public:
    /// Raised by the default back action. The fishing game manager answers it by dismissing the screen.
    static inline thread_local Signal<Handle<UISimpleSceneController>> OnProcessSceneBack;

    Task<> ShowAsync() override;
    /// Input is locked until the hide tweens end, for half a second at most.
    Task<> HideAsync() override;
    /// Refused while a screen with higher cameras is showing on top.
    Task<> GainFocusAsync() override;
    Task<> LostFocusAsync() override;

    /// Completes when the present showing has been hidden; already complete when there is none.
    Task<> dismissTask() const;
    /// Completes when the show animation has ended, a second after the show at the latest.
    Task<> onShowCompleteTask() const;
    /// The template calls it at the end of its show animation.
    void onShowComplete();

    bool isFullScreen() const { return _isFullScreen; }
    /// Whether it lifts itself above every screen in the history as it is created: modal menus do, the generic dialog
    /// does not (it stands at its own depth).
    bool risesOnTop() const { return _setHighestStackDepth; }
    const Handle<VisibilityManager>& visibilityManager() const { return _visibilityManager; }
    int getLowestStackDepth() const;
    int getHighestStackDepth() const;
    /// Lifts this screen's cameras above that depth, such as above a bar outside the history that is drawn over it.
    /// A page that rises lifts the dialogs drawn above that depth with it, in their order, so none ends up beneath it.
    void riseAbove(int depth);

    void onCreate() override;
    void onDestroy() override;

protected:
    bool isInvalid() const override;
    /// Applies the header options and, for a full-screen screen, plans its registration.
    virtual void _internalGainFocusAsync();
    bool getFullScreenUiOverlayActive() const;
    /// Lifts this screen's cameras above those of every screen in the history.
    void setHighestStackDepth();

    Event<> _onShow;
    /// A screen on top has taken the focus, or given it back.
    Event<> _onFocusLost, _onFocusGained;

private:
    DESCRIBED;

    const std::vector<Handle<StackedCameraData>>& cameras() const;
    void killDelayedCalls();
    Task<> waitForHideTweens();

    Handle<VisibilityManager> _visibilityManager;
    bool _enableBackButton = false;
    bool _isFullScreen = false;
    bool _setHighestStackDepth = false;
    bool _useTransition = false;
    Event<> _onHide;

    std::optional<Promise<>> dismissTaskSource;
    std::optional<Promise<>> onShowCompleteTaskSource;
    /// Present while a hide waits.
    std::optional<CancellationSource> dismissCancellationTokenSource;
    Tween _delayedFullScreenRegister;
    Tween _onShowCompleteSafetyCall;
    mutable std::optional<std::vector<Handle<StackedCameraData>>> cameraData;
};

} // namespace tidelark
