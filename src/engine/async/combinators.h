// Promises made of other promises.
#pragma once

#include "engine/async/promise.h"

#include <vector>

namespace tidelark {

struct TimedOut : Exception {
    using Exception::Exception;
};

/// Resolves when all have; the first rejection rejects it.
Task<> whenAll(const std::vector<Promise<>>& promises);

/// The same, with the values in the order of `promises`.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> whenAll(const std::vector<Promise<T>>& promises) {
    // Each value is copied as it comes: a handler that held the promises would keep their waiters for ever.
    const auto values = makeRef<std::vector<T>>(promises.size());
    std::vector<Promise<>> copied;
    copied.reserve(promises.size());
    for (size_t index = 0; index < promises.size(); ++index)
        copied.push_back(promises[index].then(noOwner, [values, index](const T& value) { (*values)[index] = value; }));
    return whenAll(copied).then(noOwner, [values] { return std::move(*values); });
}

/// Settles as the first of them does; resolves with its position.
Task<int> whenAny(const std::vector<Promise<>>& promises);

/// Starts each step when the one before has resolved; a rejection ends the run.
Task<> inSequence(std::vector<Callback<Promise<>()>> steps);

/// Resolves however `promise` ends, with its error if it had one. For work that must follow a failure with more
/// waiting, since a catch block cannot co_await: `if (const Error error = co_await outcomeOf(load())) ...`.
Task<Error> outcomeOf(const Promise<>& promise);

/// Rejects with TimedOut unless `promise` settles within `seconds` of real time.
Task<> withTimeout(const Promise<>& promise, float seconds);
template <class T>
    requires(!std::is_void_v<T>)
Task<T> withTimeout(const Promise<T>& promise, float seconds) {
    return Promise<T>(&withTimeout(Promise<>(promise), seconds).state());
}

} // namespace tidelark
