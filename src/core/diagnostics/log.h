// The game's face on the process log: every line passes through `insertTimestamp` first.
#pragma once

#include "platform/errors.h"
#include "platform/log.h"

namespace tidelark {

// Adds a rewriting step in front of writeLog. The formatting overloads build a string and hand it
// to the plain ones, which meet in `write`, where insertTimestamp gets the finished text.
struct Log {
    using TimeStamper = std::function<std::string(std::string)>;
    // Set per thread: a stamper given on one thread does not affect lines from another. It must
    // hold a callable, since calling an empty std::function throws.
    static inline thread_local TimeStamper insertTimestamp = std::identity();

    static void info(std::string message) { write(LogLevel::Info, std::move(message)); }
    static void warning(std::string message) { write(LogLevel::Warning, std::move(message)); }
    static void error(std::string message) { write(LogLevel::Error, std::move(message)); }

    // Asks for at least one argument, so a lone string takes the plain overload and its braces are
    // printed as they are.
    template <class First, class... Rest>
    static void info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        error(fmt::format(format, first, rest...));
    }

    static void exception(const Error& caught) {
        if (caught) error(caught.toString());
    }

private:
    static void write(LogLevel level, std::string message) { writeLog(level, insertTimestamp(std::move(message))); }
};

} // namespace tidelark
