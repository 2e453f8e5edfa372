// Waiting on the main thread, for the rare loop that cannot wait for frames.
#pragma once

namespace tidelark {

/// Lets that much time pass on the platform's clock: a real one is waited for, a manual one is moved.
void sleepFor(double seconds);

} // namespace tidelark
