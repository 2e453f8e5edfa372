// A zone of the tz database.
#pragma once

#include "engine/time/date_time.h"

#include <memory>

namespace tidelark {

class TimeZone {
public:
    static TimeZone utc();
    /// By id, such as "America/New_York".
    static std::optional<TimeZone> find(std::string_view id);
    /// None when the system names a zone that the database does not know.
    static std::optional<TimeZone> findDevice();
    /// The device's zone, or else UTC.
    static TimeZone device();
    /// Makes the process behave as if the device were in `zone`, so that a run does not depend on its machine.
    static void setDevice(const TimeZone& zone);

    std::string id() const;
    Duration offsetAt(Instant instant) const;
    DateTime toLocal(Instant instant) const { return toOffsetDateTime(instant).local; }
    OffsetDateTime toOffsetDateTime(Instant instant) const;
    /// Of a time that clocks show twice, the earlier. A time that they skip moves forward by the gap.
    Instant toInstant(const DateTime& local) const;

private:
    struct Rules;
    explicit TimeZone(std::shared_ptr<const Rules> rules) : _rules(std::move(rules)) {}

    std::shared_ptr<const Rules> _rules;
};

} // namespace tidelark
