// Calendar dates and wall-clock times. TimeZone converts between these and instants.
#pragma once

#include "engine/time/instant.h"

namespace tidelark {

class TimeZone;

struct Date {
    int year = 1970, month = 1, day = 1;

    static Date fromUnixDays(std::int64_t days);
    std::int64_t unixDays() const;
    bool isValid() const;
    /// 1 on the first of January.
    int dayOfYear() const { return int(unixDays() - Date{year, 1, 1}.unixDays()) + 1; }
    Date plusDays(int days) const { return fromUnixDays(unixDays() + days); }

    auto operator<=>(const Date&) const = default;
};

/// What a calendar and a clock show, in no particular zone.
struct DateTime {
    Date date;
    int hour = 0, minute = 0, second = 0;
    /// The fraction of a second.
    int ticks = 0;

    static DateTime utc(Instant instant);
    /// The instant at which clocks in UTC show this.
    Instant asUtc() const;

    /// "2024-03-01T12:30:05.25".
    std::string toString() const;
    /// The pattern has runs of y, M, d, H, m, s and f (decimals of a second), and 'quoted' or other literal text.
    std::string format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(Duration duration) const { return utc(asUtc() + duration); }
    Duration operator-(const DateTime& other) const { return asUtc() - other.asUtc(); }
};

struct OffsetDateTime {
    DateTime local;
    /// How far `local` is ahead of UTC.
    Duration offset;

    /// ISO 8601 with "Z" or an offset.
    static std::optional<OffsetDateTime> parse(std::string_view text);
    /// Also takes "2024/3/1", "3/1/2024" (month first), a blank before the time, AM and PM, and no seconds or no time.
    /// A text without an offset is read in `zone`.
    static std::optional<OffsetDateTime> parseLenient(std::string_view text, const TimeZone& zone);
    std::string toString() const;

    Instant toInstant() const { return local.asUtc() - offset; }

    bool operator==(const OffsetDateTime&) const = default;
};

} // namespace tidelark
