/*
 * Reads the two texts of the schedule and turns them into instants after the read, so that covers
 * only compares.
 */
#include "services/player/h2h/zero_trophies_lost_schedule.h"

#include "engine/describe/describe.h"
#include "engine/time/time_zone.h"

namespace tidelark {

DESCRIBE(ZeroTrophiesLostSchedule) {
    FIELD_AS(startStr, "start");
    FIELD_AS(endStr, "end");
    AFTER_READ(parseTimes);
}

void ZeroTrophiesLostSchedule::parseTimes() {
    const auto instantOf = [](const std::string& text) -> std::optional<Instant> {
        const auto time = OffsetDateTime::parseLenient(text, TimeZone::device());
        return time ? std::optional(time->toInstant()) : std::nullopt;
    };
    start = instantOf(startStr);
    // Without a start the end isn't even parsed, and covers is then false for any time.
    end = start ? instantOf(endStr) : std::nullopt;
}

} // namespace tidelark
