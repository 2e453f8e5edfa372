// Sends the plain HTTP calls to the game server that the runtime configuration names.
#pragma once

#include "connection/http/request.h"

namespace tidelark {

struct HttpRequest;

class IRequestServiceSetupData {
public:
    virtual ~IRequestServiceSetupData() = default;
    virtual std::string getClientVersion() const = 0;
};

class RequestService : public RequestServiceApi {
public:
    explicit RequestService(Ref<IRequestServiceSetupData> setupData) : _setupData(std::move(setupData)) {}

private:
    Task<std::string> fetchBody(Request request) override;
    HttpRequest build(const Request& request) const;

    Ref<IRequestServiceSetupData> _setupData;
};

} // namespace tidelark
