/*
 * Converts between calendar times and fractional seconds from one reference instant, passing
 * through a time zone so that the result depends on the instant and not on how its calendar time
 * is written.
 */
#include "core_shelf/unix_time.h"

#include "core/time/time_util.h"
#include "engine/time/time_zone.h"
#include "platform/log.h"

namespace tidelark::Tarsel {

double UnixTimeHelper::Now() {
    return (TimeUtil::systemNow() - Reference).totalSeconds();
}

double UnixTimeHelper::ToUnixTimestamp(const DateTime& dateTime, DateTimeKind kind) {
    if (kind == DateTimeKind::Unspecified)
        logWarning("Possible wrong conversion to Unix Timestamp due to unknown DateTimeKind: Unspecified");
    const TimeZone zone = kind == DateTimeKind::Utc ? TimeZone::utc() : TimeZone::device();
    return (zone.toInstant(dateTime) - Reference).totalSeconds();
}

// Only Local selects the device zone here; Unspecified is taken as UTC, unlike in ToUnixTimestamp.
DateTime UnixTimeHelper::ToDateTime(double unixTimestamp, DateTimeKind kind) {
    const TimeZone zone = kind == DateTimeKind::Local ? TimeZone::device() : TimeZone::utc();
    return zone.toLocal(Reference + Duration::fromSeconds(unixTimestamp));
}

} // namespace tidelark::Tarsel
