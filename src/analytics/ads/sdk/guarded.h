// A value that the main thread shares with the ads SDK's threads.
#pragma once

#include <mutex>

namespace tidelark::TuAds {

template <class T>
class Guarded {
public:
    T get() const {
        const std::scoped_lock lock(_mutex);
        return _value;
    }

    /// Gives the value from before.
    T exchange(T value) {
        return with([&](T& held) { return std::exchange(held, std::move(value)); });
    }

    /// `action` takes a `T&`. It must not call a listener or the bridge.
    template <class F>
    auto with(F action) {
        const std::scoped_lock lock(_mutex);
        return action(_value);
    }

private:
    mutable std::mutex _mutex;
    T _value{};
};

} // namespace tidelark::TuAds
