// Things to co_await. They are checked once a frame, after updates and tweens, in the order they were made; a
// cancelled token is noticed there too.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/promise.h"

namespace tidelark {

Task<> nextFrame();
Task<> waitFrames(int count, const CancellationToken& token = {});
/// After this frame has been drawn.
Task<> endOfFrame();
/// Game time, which follows the time scale.
Task<> delay(float seconds, const CancellationToken& token = {});
Task<> realDelay(float seconds, const CancellationToken& token = {});

/// Tests at once, then every frame. Ends as Cancelled when the condition's owner is destroyed.
Task<> waitUntil(Callback<bool()> condition, const CancellationToken& token = {});

template <class O, class F>
    requires std::is_convertible_v<const O&, Owner>
Task<> waitUntil(const O& owner, F condition, const CancellationToken& token = {}) {
    return waitUntil(Callback<bool()>(owner, std::move(condition)), token);
}

} // namespace tidelark
