// A length of time in calendar units, such as "P1DT12H".
#pragma once

#include "engine/time/instant.h"

namespace tidelark {

struct Period {
    std::int64_t years = 0, months = 0, weeks = 0, days = 0;
    std::int64_t hours = 0, minutes = 0, seconds = 0;
    /// The fraction of a second, with the sign of `seconds`.
    std::int64_t ticks = 0;

    /// ISO 8601. Each unit may be negative.
    static std::optional<Period> parse(std::string_view text);
    std::string toString() const;

    /// Throws InvalidOperation when there are months or years, which have no fixed length.
    Duration toDuration() const;

    bool operator==(const Period&) const = default;
};

} // namespace tidelark
