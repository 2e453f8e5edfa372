/*
 * Joins the client's own version numbers with those the server reports, and caches the joined
 * record. A lookup that finds no fresh entry runs the loader, which sends the command and builds
 * the record from its result.
 */
#include "connection/config/build_versions_service.h"

#include "connection/connection_service_api.h"
#include "core/cache/cache_builder.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(GetBuildVersionsCommand::Result) {
    FIELDS(gitHash, buildNumber, serverMajorVersion, serverMinorVersion);
    FIELD_AS(serverEnvironment, "environment");
}

// One entry is enough, because the only key ever looked up is "versionInfo". The loader is bound
// to this object.
BuildVersionsService::BuildVersionsService(Ref<IBuildVersionsServiceSetupData> setupData)
    : _setupData(std::move(setupData)),
      _cache(CacheBuilder<std::string, Ref<BuildVersions>>()
                 .setValueLoader({this, &BuildVersionsService::load})
                 .setMaxTimeToLive(Duration::fromMinutes(5))
                 .setEvictionPolicy(LRU_POLICY(1))
                 .build()) {}

Task<Ref<BuildVersions>> BuildVersionsService::load() const {
    const auto server = co_await runCommand<GetBuildVersionsCommand>();
    // The initializers must stay in the order in which BuildVersions declares its fields. Client
    // numbers become text here, while the server's values are taken over as they came.
    co_return makeRef<BuildVersions>(BuildVersions{
        .clientMajorVersion = std::to_string(_setupData->MajorVersion()),
        .clientMinorVersion = std::to_string(_setupData->MinorVersion()),
        .clientGitHash = _setupData->GitHash(),
        .clientBuildNumber = std::to_string(_setupData->BuildNumber()),
        .clientPatchVersion = std::to_string(_setupData->PatchVersion()),
        .serverMajorVersion = server->serverMajorVersion,
        .serverMinorVersion = server->serverMinorVersion,
        .serverGitHash = server->gitHash,
        .serverBuildNumber = server->buildNumber,
        .serverEnvironment = server->serverEnvironment,
    });
}

} // namespace tidelark
