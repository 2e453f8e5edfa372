// Things to co_await. They are checked once a frame, after updates and tweens, in the order they were made; a
// cancelled token is noticed there too.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/promise.h"

namespace tidelark {

Promise<> nextFrame();
Promise<> waitFrames(int count, const CancellationToken& token = {});
/// After this frame has been drawn.
Promise<> endOfFrame();
/// Game time, which follows the time scale.
Promise<> delay(float seconds, const CancellationToken& token = {});
Promise<> realDelay(float seconds, const CancellationToken& token = {});

/// Tests at once, then every frame. Ends as Cancelled when the condition's owner is destroyed.
Promise<> waitUntil(Callback<bool()> condition, const CancellationToken& token = {});

template <class O, class F>
    requires std::is_convertible_v<const O&, Owner>
Promise<> waitUntil(const O& owner, F condition, const CancellationToken& token = {}) {
    return waitUntil(Callback<bool()>(owner, std::move(condition)), token);
}

} // namespace tidelark
