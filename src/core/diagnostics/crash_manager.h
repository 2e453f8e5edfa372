// Breadcrumbs, which are lines of the log, and throttled reports of caught exceptions. Nothing here throws.
#pragma once

#include "platform/errors.h"

#include <optional>
#include <string>
#include <vector>

namespace tidelark {

struct CrashManager {
    struct LoadData {
        /// The service's API key.
        std::string platformInitString;
        std::string crashManagerEnvironment;
        int buildNumber = 0;
        int loadedManifestID = 0;
        bool dontThrottleNonFatalReports = false;
        bool clearAllPersonalInfo = false;
        bool dontEnable = false;
    };

    enum class CrashLogType { Navigation, Request, Process, Log, User, State, Error, Manual };
    using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static void init(LoadData loadData);
    static void stoppingGame();
    static void setUsername(const std::string& userId, const std::string& userName);
    static void setAssetManifestID(int id);

    static void leaveBreadcrumb(std::string_view text, bool reportAsError = false);
    static void leaveBreadcrumb(std::string_view title, CrashLogType type, const Parameters& parameters = {});

    /// Despite its name, the game goes on.
    static void fatalException(const Error& error);
    /// At most one report in two minutes, and none for a NonFatalException.
    static void logNonFatalHandledException(const Error& error);
};

} // namespace tidelark
