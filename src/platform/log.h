// The process log: lines on standard error, and listeners for whoever else wants them. Safe on any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace tidelark {

enum class LogLevel { Debug, Info, Warning, Error };

void writeLog(LogLevel level, std::string_view line);
/// Lines below this level are kept off standard error. Listeners still get them.
void setConsoleLogLevel(LogLevel level);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Receives every line while it exists, on the thread that logs.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback _callback;
};

} // namespace tidelark
