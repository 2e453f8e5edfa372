// One HTTP request as a promise.
#pragma once

#include "engine/async/promise.h"
#include "platform/net/http_client.h"

namespace tidelark {

/// Resolves however the request ends: see the response's outcome.
Task<HttpResponse> sendHttp(HttpRequest request);

} // namespace tidelark
