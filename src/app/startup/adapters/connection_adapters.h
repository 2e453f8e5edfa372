// The game's answers to the services that reach the server.
#pragma once

#include "connection/config/build_info.h"
#include "connection/config/build_versions_service.h"
#include "connection/config/maintenance_service.h"
#include "connection/connection_service.h"
#include "connection/http/request_service.h"

namespace tidelark {

// The version comes from the same BuildInfo call as in the connection adapter, so both services
// report the same one.
class GameRequestServiceSetupData final : public IRequestServiceSetupData {
public:
    std::string getClientVersion() const override { return BuildInfo::clientVersion(); }
};

// The user id is an empty string while nobody is logged in, so it can be asked for before login.
class GameConnectionServiceSetupData final : public IConnectionServiceSetupData {
public:
    std::string getUserId() const override;
    std::string getClientVersion() const override { return BuildInfo::clientVersion(); }
};

class GameMaintenanceServiceSetupData final : public IMaintenanceServiceSetupData {
public:
    /// A duel may be played to its end.
    bool isTemporaryExemptionActive() const override;
    // Passed on from the user service unchanged. The optional can be empty, so a caller has to
    // test it before waiting on the promise.
    std::optional<Promise<>> getUserLoginDataPromise() const override;
};

// Nothing is stored here; each answer is read from BuildInfo when asked.
class GameBuildVersionsServiceSetupData final : public IBuildVersionsServiceSetupData {
public:
    std::string GitHash() const override { return BuildInfo::gitHash(); }
    int BuildNumber() const override { return BuildInfo::buildNumber; }
    int MajorVersion() const override { return BuildInfo::majorVersion; }
    int MinorVersion() const override { return BuildInfo::minorVersion; }
    int PatchVersion() const override { return BuildInfo::patchVersion; }
};

} // namespace tidelark
