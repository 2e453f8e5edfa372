// Knows which screens have been set up and which are showing, passes the focus between them, and turns the back key
// into a back step of the focused one.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "ui_framework/screens/ui_scene_base.h"

#include <map>

namespace tidelark {

struct SceneReference {
    std::string scenePath;
};

class UISceneManager : public SceneObjectSingleton<UISceneManager> {
public:
    using Screen = Handle<UISceneBase>;

    Signal<Handle<Scene>> OnSceneLoaded;
    Signal<Screen> OnSceneShowing;
    /// For every removal from the history, also of a screen that was not in it.
    Signal<Screen> OnSceneDismissed;
    Signal<Screen> OnSceneHidden;
    Signal<Screen, bool> OnSceneFocused;

    /// These are copies, without the screens that have been destroyed. The history has its top last.
    std::vector<Screen> loadedScenes() const;
    std::vector<Screen> sceneHistory() const;
    Screen lastSceneInHistory() const;

    template <class T>
    Handle<T> GetScene() const {
        return UISceneBase::GetSceneFromManager<T>();
    }
    /// How many copies of that scene are loaded.
    int GetCountOfSceneType(const std::string& scenePath) const;

    void DismissMostRecentlyOpenedScene() const;
    /// The screen that the back key goes to: the focused one on top.
    Screen backTarget() const;
    /// Does nothing while input is locked.
    Task<> Back();

    Task<> PreloadCoreScenes() const { return preload(_coreScenes); }
    Task<> PreloadScenes() const { return preload(_sceneReferences); }

    // Called by the screens.
    void Register(const Screen& screen);
    void Unregister(const Screen& screen);
    /// A focused screen goes on top and takes the focus from the one there; another goes below the top and below
    /// every screen drawn over it.
    void AddToHistory(const Screen& screen);
    void RemoveFromHistory(const Screen& screen);
    void RestoreFocusToPreviousScene() const;
    void SceneFocused(const Screen& screen, bool isFocused) const { OnSceneFocused(screen, isFocused); }
    void RaiseOnSceneHidden(const Screen& screen) const { OnSceneHidden(screen); }

    void onCreate() override;
    void onUpdate() override;

private:
    DESCRIBED;

    static Task<> preload(const std::vector<SceneReference>& scenes);

    std::vector<SceneReference> _coreScenes;
    std::vector<SceneReference> _sceneReferences;
    std::vector<Screen> _loadedScenes;
    std::vector<Screen> _sceneHistory;
    std::map<std::string, int> _sceneCount;
    bool _backPressedMeanwhile = false;
};

} // namespace tidelark
