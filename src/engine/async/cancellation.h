// Lets one party end the waits of another. A cancelled wait rejects with Cancelled.
#pragma once

#include "engine/async/promise.h"
#include "engine/async/signal.h"

namespace tidelark {

/// The default token is never cancelled.
class CancellationToken {
public:
    bool isCancelled() const { return _state && _state->cancelled; }
    void throwIfCancelled() const;
    /// Runs at once when already cancelled.
    Connection onCancelled(const Action<>& action) const;

private:
    friend class CancellationSource;
    struct State {
        bool cancelled = false;
        Signal<> onCancelled;
    };
    Ref<State> _state;
};

class CancellationSource {
public:
    CancellationSource();

    const CancellationToken& token() const { return _token; }
    bool isCancelled() const { return _token.isCancelled(); }
    void cancel() const;

private:
    CancellationToken _token;
};

/// Settles as `promise` does, or as Cancelled when the token is first.
template <class T>
Task<T> withCancellation(const Promise<T>& promise, const CancellationToken& token) {
    Promise<T> guarded;
    token.onCancelled({noOwner, [guarded] { guarded.tryCancel(); }});
    guarded.follow(promise);
    return guarded;
}

} // namespace tidelark
