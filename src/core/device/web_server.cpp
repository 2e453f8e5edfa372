/*
 * Checks the address, opens a listener on its port and filters requests by path before the given
 * function sees them.
 */
#include "core/device/web_server.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/net/url.h"

namespace tidelark {

WebServer::WebServer(const std::string& prefix, HttpListener::Responder method) {
    const auto url = Url::parse(prefix);
    if (!url || !url->isLoopback()) throw InvalidArgument("Not a local address: " + prefix);
    listener.emplace(url->port.value_or(80));
    responderMethod = [path = url->path, method = std::move(method)](const HttpListener::Request& request) {
        // For the prefix path /ads/, /ads/list reaches `method` and /other gets an empty text.
        return request.target.starts_with(path) ? method(request) : "";
    };
}

void WebServer::Run() {
    logInfo("Kicking up a webserver real quick.");
    // Throws std::bad_optional_access after Stop.
    listener.value().serve(responderMethod);
}

} // namespace tidelark
