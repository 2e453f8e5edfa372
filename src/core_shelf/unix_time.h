// Seconds since 1970, with fractions.
#pragma once

#include "engine/time/date_time.h"

namespace tidelark::Tarsel {

enum class DateTimeKind { Unspecified, Utc, Local };

namespace UnixTimeHelper {
inline constexpr Instant Reference{};

double Now();
/// A time of unspecified kind counts as local, with a warning.
double ToUnixTimestamp(const DateTime& dateTime, DateTimeKind kind);
DateTime ToDateTime(double unixTimestamp, DateTimeKind kind);
} // namespace UnixTimeHelper

} // namespace tidelark::Tarsel
