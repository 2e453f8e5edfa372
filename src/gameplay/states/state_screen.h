// The screen of a game state: loaded on first need, then kept and shown again at every entry.
#pragma once

#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

template <class T>
class StateScreen {
public:
    explicit StateScreen(const char* sceneName) : _sceneName(sceneName) {}

    /// Takes a copy that is already there, preloaded or left by an earlier game mode. Callers share one load.
    Task<Handle<T>> load() {
        if (!_load || (!_load->isPending() && !get())) {
            const auto loaded = findComponent<T>();
            _load = loaded ? Task<Handle<T>>::resolved(loaded) : SceneUtils::LoadSceneAsync<T>(_sceneName);
        }
        return *_load;
    }

    /// Hands the screen its state and shows it, unless the state is left meanwhile.
    template <class State>
    Task<> showFor(Handle<State> state) {
        return showOnceLoaded(load(), state);
    }

    /// Empty until it has loaded.
    Handle<T> get() const { return _load && _load->isResolved() ? _load->result() : nullptr; }

    /// A state can be left before its screen has loaded; there is then nothing to dismiss.
    Task<> dismiss() const {
        const auto screen = get();
        return screen ? screen->DismissAsync() : Task<>::resolved();
    }

private:
    template <class State>
    static Task<> showOnceLoaded(Task<Handle<T>> loading, Handle<State> state) {
        const auto screen = co_await loading;
        if (!state || state->isInvalid()) co_return;
        screen->SetState(state);
        co_await screen->SetupAsync();
        if (state && state->isValid()) co_await screen->ShowAsync();
    }

    const char* _sceneName;
    std::optional<Task<Handle<T>>> _load;
};

} // namespace tidelark
