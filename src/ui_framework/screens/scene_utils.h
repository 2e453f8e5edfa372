// Loading scenes and opening screens by name. A second load of one name makes a second copy.
//
//     const auto modal = co_await SceneUtils::LoadSceneAsyncAndShow<UIPerksController>("ui_modal_perks", setupData);
//     if (modal) co_await modal->dismissTask();
#pragma once

#include "engine/scene/scenes.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

struct SceneReference;

struct SceneAlreadyLoadedException : Exception {
    using Exception::Exception;
};

class SceneUtils {
public:
    /// Sets the screen up and shows it, with input locked. A failure is logged, not thrown: the result is then empty,
    /// or a screen that has been dismissed again.
    template <class T = UISceneBase>
    static Task<Handle<T>> LoadSceneAsyncAndShow(std::string sceneName, Ref<ISetupData> setupData = {},
                                                 bool showTransition = false) {
        return typed<T>(open(std::move(sceneName), wanted<T>(), std::move(setupData), showTransition));
    }

    /// Sets the screen up without showing it, with input locked.
    template <class T = UISceneBase>
    static Task<Handle<T>> LoadSceneAndSetupAsync(std::string sceneName, Ref<ISetupData> setupData = {}) {
        return typed<T>(prepare(std::move(sceneName), wanted<T>(), std::move(setupData)));
    }

    /// Sets the screen up without showing it and without locking input, so that the screen up meanwhile stays
    /// touchable. A failure is logged, not thrown: the result is then empty, and the scene unloaded again without a
    /// dismissal, which would hand the focus on from the screen that is up.
    template <class T = UISceneBase>
    static Task<Handle<T>> LoadSceneAndSetupBehindAsync(std::string sceneName, Ref<ISetupData> setupData = {}) {
        return typed<T>(prepareBehind(std::move(sceneName), wanted<T>(), std::move(setupData)));
    }

    /// Shows a screen that is set up, with input locked. A failure is logged, not thrown, and the screen dismissed
    /// again: the result is then false.
    static Task<bool> ShowPreparedAsync(Handle<UISceneBase> screen);

    /// Loads the scene and finds its T; fails when it has none.
    template <class T>
    static Task<Handle<T>> LoadSceneAsync(std::string sceneName) {
        return typed<T>(loadAndFind(std::move(sceneName), wanted<T>()));
    }

    /// Additively, from its bundle when it has one.
    static Task<Handle<Scene>> LoadSceneAsync(std::string sceneName, Action<Handle<Scene>> PostLoadCallback = {});
    /// A built-in scene.
    static Task<> LoadSceneAsync(std::string sceneName, LoadMode mode);

    /// Empty when no such scene is loaded, or none of its roots has a T.
    template <class T = UISceneBase>
    static Task<Handle<T>> DismissAsyncIfSceneLoaded(std::string sceneName) {
        return typed<T>(dismiss(std::move(sceneName), wanted<T>()));
    }

    static Task<> UnloadSceneAsync(Handle<Scene> scene);
    static void SetSceneAsActive(const SceneReference& sceneReference);

    /// A soft restart waits for this to be false, then resets it.
    static bool areScenesLoading();
    static void reset();

private:
    /// The class of component that a load looks for.
    struct Wanted {
        const std::type_info* type;
        void* (*match)(Component*);

        Handle<Component> search(const Handle<Scene>& scene, ComponentSearch::Scope scope) const;
    };
    using Found = Task<Handle<Component>>;

    template <class T>
    static Wanted wanted() {
        return {&typeid(T), &ComponentSearch::matching<T>};
    }
    template <class T>
    static Task<Handle<T>> typed(const Found& found) {
        return found.then(noOwner, [](const Handle<Component>& component) { return as<T>(component); });
    }

    static Found loadAndFind(std::string sceneName, Wanted wanted);
    static Found prepare(std::string sceneName, Wanted wanted, Ref<ISetupData> setupData);
    static Found prepareBehind(std::string sceneName, Wanted wanted, Ref<ISetupData> setupData);
    static Found open(std::string sceneName, Wanted wanted, Ref<ISetupData> setupData, bool showTransition);
    static Found dismiss(std::string sceneName, Wanted wanted);
};

} // namespace tidelark
