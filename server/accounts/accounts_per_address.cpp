/*
 * Keeps a count per address, and the first call in a different minute clears them all.
 */
#include "server/accounts/accounts_per_address.h"

namespace tidelark::server {

bool AccountsPerAddress::admit(const std::string& address, TimePoint now, std::int64_t limit) {
    const auto minute = std::chrono::floor<std::chrono::minutes>(now);
    if (minute != _minute) {
        _minute = minute;
        _counts.clear();
    }
    auto& count = _counts[address];
    // With a limit of 3, the fourth call is refused and adds nothing.
    if (count >= limit) return false;
    ++count;
    return true;
}

} // namespace tidelark::server
