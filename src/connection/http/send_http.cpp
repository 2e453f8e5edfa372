#include "connection/http/send_http.h"

#include "platform/platform.h"

namespace tidelark {

Task<HttpResponse> sendHttp(HttpRequest request) {
    const Promise<HttpResponse> answer;
    platform().http.send(std::move(request),
                         {.onComplete = [answer](const HttpResponse& response) { answer.tryResolve(response); }});
    return answer;
}

} // namespace tidelark
