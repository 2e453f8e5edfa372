// The player's matches.
#pragma once

#include <string>

namespace tidelark {

class MatchServiceApi {
public:
    virtual ~MatchServiceApi() = default;

    /// Empty when the token is unknown.
    virtual std::string getMatchIdByToken(const std::string& matchToken) const = 0;
};

} // namespace tidelark
