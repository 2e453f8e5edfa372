// A period of the live configuration during which a lost duel costs no trophies.
#pragma once

#include "engine/time/instant.h"

namespace tidelark {

struct ZeroTrophiesLostSchedule {
    std::string startStr;
    std::string endStr;
    /// Absent from the first text that is no time. A text without an offset is in the device's zone.
    std::optional<Instant> start;
    std::optional<Instant> end;

    /// Both ends count.
    bool covers(Instant time) const { return start && end && *start <= time && time <= *end; }
    void parseTimes();
};

} // namespace tidelark
