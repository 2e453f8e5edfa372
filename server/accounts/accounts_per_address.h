// How many accounts each source address has made in the current minute of the server's clock. Guest accounts are
// free, so without a bound each new one would be a new quota of everything that is counted per account.
#pragma once

#include "server/support/time.h"

#include <string>
#include <unordered_map>

namespace tidelark::server {

class AccountsPerAddress {
public:
    /// Counts one more for the address, unless it has made `limit` this minute already.
    bool admit(const std::string& address, TimePoint now, std::int64_t limit);

private:
    /// Only the current minute's counts are kept, so that they take no more room than that minute's accounts.
    std::chrono::sys_time<std::chrono::minutes> _minute;
    std::unordered_map<std::string, std::int64_t> _counts;
};

} // namespace tidelark::server
