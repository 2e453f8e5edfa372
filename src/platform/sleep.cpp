/*
 * Picks the way to wait by the clock's actual type; without an installed platform, platform()
 * throws first.
 */
#include "platform/sleep.h"

#include "platform/platform.h"

#include <chrono>
#include <thread>

namespace tidelark {

void sleepFor(double seconds) {
    if (auto* manual = dynamic_cast<ManualClock*>(&platform().clock)) manual->advance(seconds);
    else std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace tidelark
