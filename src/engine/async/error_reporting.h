// Where an exception goes when nobody is left to catch it. It ends its hook, task or callback; the frame goes on.
#pragma once

#include "platform/errors.h"

#include <functional>

namespace tidelark {

/// The outcome of a cancelled wait or a stopped routine. It unwinds a coroutine and is never reported.
struct Cancelled : Exception {
    explicit Cancelled(const std::string& message = "The operation was cancelled") : Exception(message) {}
};

enum class ErrorSource { Callback, Promise, Task };
using ErrorHandler = std::function<void(const Error&, ErrorSource)>;

void reportError(const Error& error, ErrorSource source = ErrorSource::Callback);

/// Replaces the default handler, which logs, until the runtime ends. Empty restores it.
void setErrorHandler(ErrorHandler handler);

/// Sees every report while it exists, whatever the handler does. For tests and the journey driver.
class ErrorObserver {
public:
    explicit ErrorObserver(ErrorHandler callback);
    ~ErrorObserver();
    ErrorObserver(const ErrorObserver&) = delete;
    ErrorObserver& operator=(const ErrorObserver&) = delete;

private:
    ErrorHandler _callback;
};

/// Runs `action` and reports what it throws.
template <class F>
void runGuarded(F&& action) {
    try {
        action();
    } catch (...) {
        reportError(Error::current());
    }
}

} // namespace tidelark
