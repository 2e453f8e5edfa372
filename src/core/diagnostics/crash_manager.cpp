/*
 * Writes breadcrumbs to the log and passes caught exceptions to the crash reporter at a limited
 * rate. init stores the settings and starts the reporter; from then on the per-thread `state`
 * decides whether an error is sent out or only logged. completeReport is handed over at the start
 * and adds build data to a report.
 */
#include "core/diagnostics/crash_manager.h"

#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_system.h"
#include "engine/strings/utf8.h"
#include "platform/log.h"
#include "platform/phone/crash_reporter.h"

namespace tidelark {

DESCRIBE_ENUM(CrashManager::CrashLogType, Navigation, Request, Process, Log, User, State, Error, Manual);

namespace {

// Counted in UTF-16 units over title, keys and values; brackets and commas are left out.
constexpr size_t parameterBudget = 3584;
constexpr double reportCoolDownSeconds = 120;

struct State {
    // Minus one until init or setAssetManifestID gives an id.
    CrashManager::LoadData loadData{.loadedManifestID = -1};
    bool running = false;
    Instant lastNonFatalException;
};

// The throttle outlives a soft restart, but not the runtime.
thread_local State state;
const FrameSystem stateReset(FramePhase::Input, nullptr, [] { state = {}; });

void completeReport(CrashReport& report) {
    report.sections["buildInfo"] = {{"buildNumber", std::to_string(state.loadData.buildNumber)},
                                    {"manifestNumber", std::to_string(state.loadData.loadedManifestID)}};
    if (state.loadData.clearAllPersonalInfo) {
        report.sections.erase("user");
        report.sections.erase("device");
    }
}

bool passesThrottle() {
    if (state.loadData.dontThrottleNonFatalReports) return true;
    const Instant now = TimeUtil::now();
    // A call at 119 seconds is refused and one at 120 passes. Refused calls leave the stored time
    // alone, so a steady stream of errors cannot hold reports back for ever.
    if ((now - state.lastNonFatalException).totalSeconds() < reportCoolDownSeconds) return false;
    state.lastNonFatalException = now;
    return true;
}

} // namespace

void CrashManager::init(LoadData loadData) {
    // Stored before the dontEnable test, so the throttle setting holds even with reporting off.
    state.loadData = std::move(loadData);
    if (state.loadData.dontEnable) return logInfo("CrashManager: disabled as requested");
    logInfo("CrashManager: starting crash reporting");
    try {
        phone<CrashReporter>().start(
            {state.loadData.platformInitString, state.loadData.crashManagerEnvironment, completeReport});
        // Reached only when start did not throw; otherwise errors go to the log.
        state.running = true;
    } catch (const std::exception& error) {
        logError("CrashManager: the crash reporter failed to start: {}", error.what());
    }
}

void CrashManager::stoppingGame() {
    leaveBreadcrumb("CrashManager: Stopping");
    // The reporter itself is not stopped here; later errors and user names just no longer reach it
    // through this class.
    state.running = false;
}

void CrashManager::setUsername(const std::string& userId, const std::string& userName) {
    leaveBreadcrumb("CrashManager: Setting username");
    if (state.running) phone<CrashReporter>().setUser(userId, userName);
}

void CrashManager::setAssetManifestID(int id) {
    state.loadData.loadedManifestID = id;
}

void CrashManager::leaveBreadcrumb(std::string_view text, bool reportAsError) {
    if (!text.empty()) writeLog(reportAsError ? LogLevel::Error : LogLevel::Info, fmt::format("BreadCrumb:{}", text));
}

void CrashManager::leaveBreadcrumb(std::string_view title, CrashLogType type, const Parameters& parameters) {
    if (title.empty()) title = "EMPTY";
    std::string pairs;
    size_t length = utf16Length(title);
    for (const auto& [key, given] : parameters) {
        // Tested before each pair, so the one that crosses the limit is kept whole: after a 4-unit
        // title and a 3600-unit pair the length is 3604, and the next pair is dropped.
        if (length > parameterBudget) break;
        const auto value = given.value_or("<null>");
        pairs += fmt::format("({},{})", key, value);
        length += utf16Length(key) + utf16Length(value);
    }
    leaveBreadcrumb(fmt::format("[{}][{}][{}]", enumName(type), title, pairs));
}

void CrashManager::fatalException(const Error& error) {
    leaveBreadcrumb(
        fmt::format("fatalException. but not Force quitting app anymore, exception: '{}'", error.message()));
    logNonFatalHandledException(error);
}

void CrashManager::logNonFatalHandledException(const Error& error) {
    try {
        // The empty error is tested first so that it does not start the cool-down.
        if (!error || !passesThrottle()) return;
        if (error.is<NonFatalException>())
            return logInfo("logNonFatalHandledException: Bailing because exception is non fatal {}", error.message());
        leaveBreadcrumb("Reporting " + error.toString());
        if (state.running) phone<CrashReporter>().notify(error);
        else logError("{}", error.toString());
    } catch (const std::exception&) {
        logError("logNonFatalHandledException failed to send!");
    }
}

} // namespace tidelark
