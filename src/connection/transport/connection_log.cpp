#include "connection/transport/connection_log.h"

#include "core/time/time_util.h"

namespace tidelark {

void ConnectionLog::add(std::string eventData) {
    _entries.push_back({TimeUtil::now(), std::move(eventData)});
    if (_entries.size() > MAX_CONNECTION_LOGS) _entries.pop_front();
}

} // namespace tidelark
