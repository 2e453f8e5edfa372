// The life cycle of every screen: set-up, show, focus, hide, dismissal and the unloading of its scene. Overrides
// await their base. Most screens derive from UISimpleSceneController, and are opened through SceneUtils.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

/// The base of what a screen is opened with. It is shared, so the opener can read what the screen wrote into it.
struct ISetupData {
    virtual ~ISetupData() = default;
};

class UISceneBase : public Component {
public:
    struct BaseSceneEvents {
        Event<> onHasFocus;
        Event<> onLostFocus;
    };

    Signal<bool> OnFocused;
    /// When the hide has finished.
    Signal<> OnHidden;
    /// When a dismissal starts.
    Signal<> OnDismissed;
    Signal<> OnSceneDestroyed;
    Signal<> OnBacked;

    virtual Task<> SetupAsync(Ref<ISetupData> setupData = {});
    virtual Task<> TeardownAsync();
    virtual Task<> ShowAsync();
    /// Unlike a dismissal, it gives the focus to no other screen.
    virtual Task<> HideAsync();
    virtual Task<> GainFocusAsync();
    virtual Task<> LostFocusAsync();
    /// Hides, tears down, hands the focus back and, when the template says so, unloads the scene.
    virtual Task<> DismissAsync();
    virtual void Dismiss() { DismissAsync().done(); }
    virtual Task<> DestructAsync();
    /// Runs the latest back action.
    virtual Task<> BackAsync();

    /// One per nested view, so that the back key undoes the innermost first.
    void PushBackAction(Action<> action) { _backActions.push_back(std::move(action)); }
    /// Empty when there is none.
    Action<> PopBackAction();
    void RemoveAllOutstandingBackActions() { _backActions.clear(); }
    /// Drops those of a view that has closed by other means, so that the next press is not spent on it.
    void RemoveBackActions(const Owner& owner) {
        std::erase_if(_backActions, [&](const Action<>& action) { return action.owner() == owner; });
    }
    void ClearOnDismissedEvents() { OnDismissed.disconnectAll(); }

    bool IsShowing = false;
    bool HasSetup() const { return _hasSetup; }
    bool GetHasFocus() const { return _hasFocus; }
    bool unloadSceneOnDismiss() const { return _unloadSceneOnDismiss; }
    const Ref<ISetupData>& SceneSetupData() const { return _sceneSetupData; }
    std::string sceneName() const;

    /// Empty for data of another kind.
    template <class T>
    static Ref<T> ConvertSetupData(const Ref<ISetupData>& setupData) {
        return as<T>(setupData);
    }
    /// The first screen of that type that has been set up, if any.
    template <class T>
    static Handle<T> GetSceneFromManager() {
        for (const auto& screen : registeredScreens())
            if (auto found = as<T>(screen)) return found;
        return {};
    }

    void onDestroy() override;

protected:
    /// Test it after every wait: the screen may have been destroyed meanwhile.
    virtual bool isInvalid() const { return !alive(); }

    bool _hasSetup = false;

private:
    DESCRIBED;

    static std::vector<Handle<UISceneBase>> registeredScreens();
    void setFocus(bool focused);

    bool _unloadSceneOnDismiss = false;
    /// Keeps the screen out of the history: it takes the focus from no other, and the back key never reaches it.
    bool _doNotRegisterWithSceneManager = false;
    BaseSceneEvents baseSceneEvents;
    bool _hasFocus = false;
    std::vector<Action<>> _backActions;
    Ref<ISetupData> _sceneSetupData;
};

} // namespace tidelark
