// The versions of this client and of the server it talks to, for the settings panel.
#pragma once

#include "connection/commands/client_command.h"
#include "core/cache/cache.h"

namespace tidelark {

// Both sides' versions as text, ready to show. The loader fills it by field name, so reordering
// the fields means reordering its initializers too.
struct BuildVersions {
    std::string clientMajorVersion;
    std::string clientMinorVersion;
    std::string clientGitHash;
    std::string clientBuildNumber;
    std::string clientPatchVersion;
    std::string serverMajorVersion;
    std::string serverMinorVersion;
    std::string serverGitHash;
    std::string serverBuildNumber;
    std::string serverEnvironment;

    // Parts 1, 2 and 1 give "1.2.1". The build number is left out, unlike in
    // BuildInfo::clientVersion().
    std::string clientVersion() const {
        return clientMajorVersion + "." + clientMinorVersion + "." + clientPatchVersion;
    }
    std::string serverVersion() const { return serverMajorVersion + "." + serverMinorVersion; }
};

// As a non-transaction command it can be sent while a user transaction is in flight, though it
// still takes one of the queue's active places.
struct GetBuildVersionsCommand : NonTransactionCommand {
    struct Params {};
    struct Result {
        std::string gitHash;
        std::string buildNumber;
        std::string serverMajorVersion;
        std::string serverMinorVersion;
        std::string serverEnvironment;
    };
};

// Supplies the client's half of the record. It is read on each load, not once at construction.
class IBuildVersionsServiceSetupData {
public:
    virtual ~IBuildVersionsServiceSetupData() = default;
    virtual std::string GitHash() const = 0;
    virtual int BuildNumber() const = 0;
    virtual int MajorVersion() const = 0;
    virtual int MinorVersion() const = 0;
    virtual int PatchVersion() const = 0;
};

class BuildVersionsServiceApi : public Object {
public:
    /// Asks the server at most once in five minutes.
    virtual Task<Ref<BuildVersions>> getBuildVersions() = 0;
    virtual Ref<IBuildVersionsServiceSetupData> getSetupData() const = 0;
};

class BuildVersionsService : public BuildVersionsServiceApi {
public:
    explicit BuildVersionsService(Ref<IBuildVersionsServiceSetupData> setupData);

    // The constant key makes all callers share one cache entry.
    Task<Ref<BuildVersions>> getBuildVersions() override { return _cache->get("versionInfo"); }
    Ref<IBuildVersionsServiceSetupData> getSetupData() const override { return _setupData; }

private:
    Task<Ref<BuildVersions>> load() const;

    Ref<IBuildVersionsServiceSetupData> _setupData;
    // Its loader calls back into this service, so the cache must not be used after the service is
    // gone.
    Ref<ICache<std::string, Ref<BuildVersions>>> _cache;
};

} // namespace tidelark
