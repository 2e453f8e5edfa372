/*
 * Builds promises out of others, mostly by attaching handlers that capture the new promise and
 * settle it when a source settles.
 */
#include "engine/async/combinators.h"

#include "engine/async/waits.h"

namespace tidelark {

Task<> whenAll(const std::vector<Promise<>>& promises) {
    if (promises.empty()) return Promise<>::resolved();
    Promise<> all;
    // Shared by the handlers. With three promises it goes 3, 2, 1, 0, and the last one resolves
    // `all`. A rejection does not count down, so zero is never reached after one.
    const auto remaining = makeRef<size_t>(promises.size());
    for (const auto& promise : promises) {
        promise.state().onSettled({noOwner, [all, remaining](PromiseState& source) {
                                       if (source.status() == PromiseStatus::Rejected) all.state().settleLike(source);
                                       else if (--*remaining == 0) all.tryResolve();
                                   }});
    }
    return all;
}

Task<int> whenAny(const std::vector<Promise<>>& promises) {
    // With an empty list nothing settles this, so it stays pending.
    Promise<int> first;
    for (int index = 0; index < int(promises.size()); ++index) {
        promises[index].state().onSettled({noOwner, [first, index](PromiseState& source) {
                                               if (source.status() == PromiseStatus::Rejected)
                                                   first.state().settleLike(source);
                                               else first.tryResolve(index);
                                           }});
    }
    return first;
}

Task<> inSequence(std::vector<Callback<Promise<>()>> steps) {
    auto run = Promise<>::resolved();
    // then() waits for the promise that step() returns: with steps a and b, b() is not called
    // until the promise from a() resolves. No steps give a resolved promise.
    for (auto& step : steps) run = run.then(step.owner(), [step] { return step(); });
    return run;
}

Task<Error> outcomeOf(const Promise<>& promise) {
    Promise<Error> outcome;
    promise.state().onSettled({noOwner, [outcome](PromiseState& source) { outcome.resolve(source.error()); }});
    return outcome;
}

Task<> withTimeout(const Promise<>& promise, float seconds) {
    Promise<> limited;
    limited.follow(promise);
    // The timer is not stopped when `promise` settles first; tryReject then just returns false.
    realDelay(seconds).then(noOwner, [limited] { limited.tryReject(TimedOut("The wait timed out")); }).done();
    return limited;
}

} // namespace tidelark
