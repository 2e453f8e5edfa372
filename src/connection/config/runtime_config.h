// "conf.json": the document, fetched before anything else, that points a build at its game server.
#pragma once

#include "engine/json/json.h"
#include "engine/object/object.h"

namespace tidelark {

struct RuntimeConfig {
    std::string gameServerURL;
    /// A BundleManifest that replaces the client's own, for the asset manager to read. Empty when there is none.
    RawJson manifest;
    bool inMaintenanceMode = false;
};

class RuntimeConfigServiceApi : public Object {
public:
    /// The last fetch's document or, if it failed, the fallback. Empty until a fetch has ended.
    virtual Ref<RuntimeConfig> getCachedRuntimeConfig() const = 0;
    virtual bool isInMaintenanceMode() const = 0;
};

} // namespace tidelark
