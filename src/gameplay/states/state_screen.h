// The screen of a game state: loaded on first need, then kept and shown again at every entry. A state names only what
// it needs of its screen, an interface that the screen implements, and finds the screen by it; the fishing loop names
// no screen.
#pragma once

#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

/// What a screen that a state hands itself to implements.
template <class State>
class StateView {
public:
    virtual void SetState(const Handle<State>& state) = 0;

protected:
    ~StateView() = default;
};

/// The screen behind a view. Every view is implemented by a screen.
template <class View>
Handle<UISceneBase> screenOf(const Handle<View>& view) {
    return as<UISceneBase>(view);
}

template <class View>
class StateScreen {
public:
    explicit StateScreen(const char* sceneName) : _sceneName(sceneName) {}

    /// Takes a copy that is already there, preloaded or left by an earlier game mode. Callers share one load.
    Task<Handle<View>> load() {
        if (!_load || (!_load->isPending() && !get())) {
            const auto loaded = findComponent<View>();
            _load = loaded ? Task<Handle<View>>::resolved(loaded) : SceneUtils::LoadSceneAsync<View>(_sceneName);
        }
        return *_load;
    }

    /// Hands the screen its state and shows it, unless the state is left meanwhile.
    template <class State>
    Task<> showFor(Handle<State> state) {
        return showOnceLoaded(load(), state);
    }

    /// Empty until it has loaded.
    Handle<View> get() const { return _load && _load->isResolved() ? _load->result() : nullptr; }
    Handle<UISceneBase> screen() const { return screenOf(get()); }

    /// A state can be left before its screen has loaded; there is then nothing to dismiss.
    Task<> dismiss() const {
        const auto loaded = screen();
        return loaded ? loaded->DismissAsync() : Task<>::resolved();
    }

private:
    template <class State>
    static Task<> showOnceLoaded(Task<Handle<View>> loading, Handle<State> state) {
        const auto view = co_await loading;
        if (!state || state->isInvalid()) co_return;
        view->SetState(state);
        const auto screen = screenOf(view);
        co_await screen->SetupAsync();
        if (state && state->isValid()) co_await screen->ShowAsync();
    }

    const char* _sceneName;
    std::optional<Task<Handle<View>>> _load;
};

} // namespace tidelark
