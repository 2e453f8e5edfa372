// How the server says no.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

/// Thrown to fail a request. Whatever the request had changed is dropped.
class Refusal : public Exception {
public:
    Refusal(std::string errorCode, const std::string& message) : Exception(message), _errorCode(std::move(errorCode)) {}

    /// The "exception" record of an answer.
    Json toJson() const { return {{"message", what()}, {"errorCode", _errorCode}, {"serviceApi", "LocalServer"}}; }
    /// For the refusals that are a command's ordinary result rather than its failure.
    Json asResult() const { return {{"exception", toJson()}}; }

private:
    std::string _errorCode;
};

/// Refuses a request that the rules of the game do not allow.
inline void require(bool condition, const std::string& otherwise) {
    if (!condition) throw Refusal("REQUIREMENTS_NOT_MET", otherwise);
}

} // namespace tidelark::server
