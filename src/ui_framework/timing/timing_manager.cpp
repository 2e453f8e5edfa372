/*
 * Keeps one current stopwatch per thread and records its counted time at named points. A reset
 * starts a new one, stop moves it from instance to dumpMe, which turns later splits into no-ops,
 * and dump sends that record once and lets it go.
 */
#include "ui_framework/timing/timing_manager.h"

#include "connection/connection_service_api.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "platform/phone/device.h"
#include "platform/platform.h"

namespace tidelark {

DESCRIBE(TimingManager::SplitResult) {
    FIELDS(what, miliseconds, split);
}

DESCRIBE(TimingManager::TimingResults) {
    FIELDS(device, os, results);
}

DESCRIBE(TimingManager::ClientTimingInfoCommand::Params) {
    FIELD(results);
}

static double secondsNow() {
    return platform().clock.monotonicSeconds();
}

TimingManager::TimingManager()
    : results{.device = phone<Device>().model(), .os = phone<Device>().operatingSystem()},
      _runningSince(secondsNow()) {}

void TimingManager::reset() {
    dumpMe = instance = makeRef<TimingManager>();
    logInfo("TimingManager load-times - reset");
}

void TimingManager::split(std::string where) {
    if (instance) instance->record(std::move(where));
}

void TimingManager::pause() {
    if (!instance) return;
    logInfo("TimingManager load-times - pause");
    instance->stopWatch();
}

void TimingManager::resume() {
    if (!instance) return;
    logInfo("TimingManager load-times - resume");
    // A second resume must not move the start, or the time counted since the first would be lost.
    if (!instance->_runningSince) instance->_runningSince = secondsNow();
}

std::optional<TimingManager::TimingResults> TimingManager::stop(std::string where) {
    if (!instance) return {};
    logInfo("TimingManager load-times - stop");
    dumpMe = std::exchange(instance, {});
    dumpMe->stopWatch();
    dumpMe->record(std::move(where));
    return dumpMe->results;
}

void TimingManager::dump() {
    stop("stop");
    const auto stopped = std::exchange(dumpMe, {});
    if (!stopped) return;
    // The watch has been stopped by now, so this entry repeats the last time with a split of 0.
    stopped->record("dump");
    runCommand<ClientTimingInfoCommand>({.results = stopped->results}).done();
}

void TimingManager::stopWatch() {
    // Empties the start while adding its time, so pausing twice counts nothing twice.
    if (const auto since = std::exchange(_runningSince, {})) _secondsBefore += secondsNow() - *since;
}

void TimingManager::record(std::string what) {
    const double seconds = _secondsBefore + (_runningSince ? secondsNow() - *_runningSince : 0);
    // With 1.5 seconds before a pause and 0.25 since, this is 1750; after a split at 1500, the new
    // split is 250.
    const auto elapsed = std::int64_t(seconds * 1000);
    results.results.push_back({std::move(what), elapsed, elapsed - std::exchange(lastSplitMS, elapsed)});
}

} // namespace tidelark
