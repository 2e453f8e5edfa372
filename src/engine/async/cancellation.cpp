/*
 * Shares one flag and one signal between a source and the copies of its token.
 */
#include "engine/async/cancellation.h"

namespace tidelark {

void CancellationToken::throwIfCancelled() const {
    if (isCancelled()) throw Cancelled();
}

Connection CancellationToken::onCancelled(const Action<>& action) const {
    if (isCancelled()) action();
    else if (_state) return _state->onCancelled.connect(action);
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = makeRef<CancellationToken::State>();
}

void CancellationSource::cancel() const {
    // Keeps the state if a handler destroys this source.
    const auto state = _token._state;
    // Set first, so a nested cancel() returns here and a handler added meanwhile runs at once.
    if (std::exchange(state->cancelled, true)) return;
    state->onCancelled();
    state->onCancelled.disconnectAll();
}

} // namespace tidelark
