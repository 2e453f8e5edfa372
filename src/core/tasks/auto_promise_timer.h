// Waits in real time that can be cancelled, and that stop with the managers at a soft restart. A wait begins at the
// timer's next update and is first tested in the one after, so it never settles inside the call.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class AutoPromiseTimer : public SceneObjectSingleton<AutoPromiseTimer> {
public:
    struct TimeData {
        float elapsedTime = 0;
        float deltaTime = 0;
        int elapsedUpdates = 0;
    };

    Task<> WaitFor(float seconds);

    /// `condition` takes the TimeData or nothing. The wait is cancelled when `owner` is destroyed.
    template <class O, class F>
    Task<> WaitUntil(const O& owner, F condition) {
        return add({owner, std::move(condition)}, true);
    }
    template <class O, class F>
    Task<> WaitWhile(const O& owner, F condition) {
        return add({owner, std::move(condition)}, false);
    }

    /// The wait then never settles. False when it is not one of this timer's, or has ended.
    bool Cancel(const PromiseBase& promise);

    void Update(float deltaTime);
    void onUpdate() override;

private:
    struct PromiseTimerWrapper {
        Callback<bool(TimeData)> condition;
        bool endsWhen = true;
        Promise<> wrappedPromise;
        double elapsed = 0;
        int updates = 0;
    };

    Task<> add(Callback<bool(TimeData)> condition, bool endsWhen);
    void advance(const Ref<PromiseTimerWrapper>& wait, float deltaTime);

    std::vector<Ref<PromiseTimerWrapper>> pendingPromises;
    std::vector<Ref<PromiseTimerWrapper>> _running;
};

} // namespace tidelark
