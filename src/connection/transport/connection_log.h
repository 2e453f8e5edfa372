// The latest events in the life of the session, kept for error reports.
#pragma once

#include "engine/time/instant.h"

#include <deque>

namespace tidelark {

struct ConnectionLogEntry {
    Instant timestamp;
    std::string eventData;
};

class ConnectionLog {
public:
    static constexpr std::size_t MAX_CONNECTION_LOGS = 100;

    void add(std::string eventData);
    /// Oldest first.
    const std::deque<ConnectionLogEntry>& entries() const { return _entries; }

private:
    std::deque<ConnectionLogEntry> _entries;
};

} // namespace tidelark
