/*
 * Holds the parts of a promise that do not depend on its value type.
 */
#include "engine/async/promise.h"

namespace tidelark {

PromiseBase::PromiseBase() : _state(makeRef<PromiseState>()) {}

bool PromiseBase::tryCancel() const {
    return tryReject(Cancelled());
}

void PromiseBase::requireSettled(bool settledNow) {
    if (!settledNow) throw InvalidOperation("The promise has already settled");
}

void PromiseBase::chainFinally(Action<> handler, PromiseState& next) const {
    const auto step = [handler = std::move(handler)](PromiseState& source, PromiseState& result) {
        handler();
        result.settleLike(source);
    };
    // noOwner keeps this step running when the handler's own owner is gone: the handler then does
    // nothing, and the outcome is still passed on.
    _state->chain(PromiseState::When::Settled, {noOwner, step}, next);
}

void abandonPendingTasks() {
    PromiseState::abandonAll();
}

} // namespace tidelark
