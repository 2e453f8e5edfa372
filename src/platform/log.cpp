/*
 * Prints a line that reaches the console level, then hands it to the listeners whatever its level.
 * One mutex covers the printing, the list and the callbacks, so lines from several threads stay
 * whole and reach both in the same order. The thread's prefix is printed but not passed to
 * listeners.
 */
#include "platform/log.h"

#include "platform/log_tag.h"

#include <array>
#include <mutex>
#include <string>
#include <vector>

namespace tidelark {
namespace {

struct LogState {
    // Recursive, because a listener runs under the lock and may itself log.
    std::recursive_mutex mutex;
    std::vector<const LogListener::Callback*> listeners;
    LogLevel consoleLevel = LogLevel::Info;
    // Read and written under the mutex, so a thread that finds it true is inside its own listener
    // call.
    bool notifying = false;
};

// Never destroyed, so that destructors of other statics can still log.
LogState& state() {
    // Process-wide: the one log of the process.
    static auto& state = *new LogState;
    return state;
}

thread_local std::string prefix;

} // namespace

void writeLog(LogLevel level, std::string_view line) {
    static constexpr std::array prefixes{"debug: ", "", "warning: ", "error: "};
    auto& log = state();
    const std::scoped_lock lock(log.mutex);
    if (level >= log.consoleLevel) fmt::print(stderr, "{}{}{}\n", prefix, prefixes[size_t(level)], line);

    // A listener that logs would otherwise feed itself for ever.
    if (std::exchange(log.notifying, true)) return;
    // A copy, because a callback that creates a listener would grow the list during the walk.
    for (const auto* listener : std::vector(log.listeners)) {
        try {
            (*listener)(level, line);
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: a log listener failed: {}\n", error.what());
        }
    }
    log.notifying = false;
}

void setThreadLogTag(std::string_view tag) {
    prefix = tag.empty() ? std::string() : fmt::format("{}: ", tag);
}

std::string_view threadLogPrefix() {
    return prefix;
}

void setConsoleLogLevel(LogLevel level) {
    const std::scoped_lock lock(state().mutex);
    state().consoleLevel = level;
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(state().mutex);
    state().listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(state().mutex);
    std::erase(state().listeners, &_callback);
}

} // namespace tidelark
