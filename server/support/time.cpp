#include "server/support/time.h"

#include "platform/errors.h"

#include <fmt/format.h>

#include <cstdio>

namespace tidelark::server {

using namespace std::chrono;

TimePoint timeOf(const Clock& clock) {
    return TimePoint(Ticks(clock.utcTicks()));
}

TimePoint nextMidnight(TimePoint time) {
    return floor<days>(time) + days(1);
}

std::string formatTime(TimePoint time) {
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    auto fraction = fmt::format(".{:07}", clock.subseconds().count());
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       fraction);
}

TimePoint parseTime(std::string_view text) {
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    char digits[8] = "";
    const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%7[0-9]", &y, &m, &d, &hour,
                                   &minute, &second, digits);
    const auto date = year(int(y)) / month(m) / day(d);
    if (fields < 6 || !date.ok() || !text.ends_with('Z')) throw InvalidArgument(fmt::format("Not a time: {}", text));
    const Ticks fraction(std::stoll(fmt::format("{:0<7}", static_cast<const char*>(digits))));
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + fraction;
}

std::string formatPeriod(minutes period) {
    return fmt::format("PT{}M", period.count());
}

} // namespace tidelark::server
