/*
 * Wraps ICU's time zones and converts between instants and local times. Copies of a TimeZone share
 * one constant Rules object, and the conversions both ways rest on offsetAt.
 */
#include "engine/time/time_zone.h"

#include <unicode/timezone.h>
#include <unicode/ucal.h>

namespace tidelark {

// Keeps ICU's types out of the header, and owns the zone it is given.
struct TimeZone::Rules {
    explicit Rules(icu::TimeZone* adopted) : zone(adopted) {}

    std::unique_ptr<const icu::TimeZone> zone;
};

namespace {

std::optional<TimeZone> ifKnown(TimeZone zone) {
    // ICU answers an unknown id with a placeholder zone instead of an error, so the placeholder's
    // id is what tells.
    if (zone.id() == UCAL_UNKNOWN_ZONE_ID) return {};
    return zone;
}

} // namespace

TimeZone TimeZone::utc() {
    return find("UTC").value();
}

std::optional<TimeZone> TimeZone::find(std::string_view id) {
    return ifKnown(TimeZone(std::make_shared<Rules>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)))));
}

std::optional<TimeZone> TimeZone::findDevice() {
    return ifKnown(TimeZone(std::make_shared<Rules>(icu::TimeZone::createDefault())));
}

TimeZone TimeZone::device() {
    const auto zone = findDevice();
    return zone ? *zone : utc();
}

void TimeZone::setDevice(const TimeZone& zone) {
    icu::TimeZone::setDefault(*zone._rules->zone);
}

std::string TimeZone::id() const {
    icu::UnicodeString id;
    std::string text;
    return _rules->zone->getID(id).toUTF8String(text);
}

Duration TimeZone::offsetAt(Instant instant) const {
    std::int32_t standard = 0, daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    // `false` says that the time is UTC, not local. ICU gives the standard offset and the daylight
    // saving apart; their sum is the whole offset.
    _rules->zone->getOffset(UDate(instant.unixMilliseconds()), false, standard, daylight, status);
    return Duration::fromMilliseconds(standard + daylight);
}

OffsetDateTime TimeZone::toOffsetDateTime(Instant instant) const {
    const Duration offset = offsetAt(instant);
    return {DateTime::utc(instant + offset), offset};
}

Instant TimeZone::toInstant(const DateTime& local) const {
    const Instant wallClock = local.asUtc();
    const Duration before = offsetAt(wallClock - Duration{ticksPerDay});
    const Duration after = offsetAt(wallClock + Duration{ticksPerDay});
    // Take 02:30 in New York when clocks skip from 02:00 to 03:00: neither offset fits, so the
    // earlier one, -5 hours, gives 07:30 UTC, which shows as 03:30. For a time shown twice both
    // fit, and the offset before the change gives the earlier instant.
    const bool onlyAfterFits = offsetAt(wallClock - before) != before && offsetAt(wallClock - after) == after;
    return wallClock - (onlyAfterFits ? after : before);
}

} // namespace tidelark
