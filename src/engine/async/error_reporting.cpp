/*
 * Passes an uncaught error to the observers, then to the handler or, without one, to the log.
 * Handler and observers are kept per thread.
 */
#include "engine/async/error_reporting.h"

#include "platform/log.h"

#include <vector>

namespace tidelark {
namespace {

struct Reporting {
    ErrorHandler handler;
    std::vector<const ErrorHandler*> observers;
};

// Never destroyed: a static promise may report from its destructor.
Reporting& reporting() {
    static thread_local auto& reporting = *new Reporting;
    return reporting;
}

} // namespace

void reportError(const Error& error, ErrorSource source) {
    if (error.is<Cancelled>()) return;
    try {
        for (const auto* observer : reporting().observers) (*observer)(error, source);
        // Copied, so that a handler may call setErrorHandler without destroying itself while it
        // runs.
        if (const auto handler = reporting().handler) handler(error, source);
        else logError("{}", error.toString());
    } catch (...) {
        // A throwing observer also ends up here, which skips the later observers and the handler.
        logError("{} while reporting {}", Error::current().toString(), error.toString());
    }
}

void setErrorHandler(ErrorHandler handler) {
    reporting().handler = std::move(handler);
}

ErrorObserver::ErrorObserver(ErrorHandler callback) : _callback(std::move(callback)) {
    reporting().observers.push_back(&_callback);
}

ErrorObserver::~ErrorObserver() {
    // Must run on the thread that created the observer, since the list is per thread.
    std::erase(reporting().observers, &_callback);
}

} // namespace tidelark
