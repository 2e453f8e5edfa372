// Steps that move the clock that the game and the in-process server share, past a reset, an expiry or a season's end.
#include "server/fronts/in_process_server.h"
#include "tools/drive/step.h"

#include <chrono>
#include <regex>

namespace tidelark {
namespace {

using namespace std::chrono;

/// "1d", "12h", "2h30m", "1w", "90s" or "1.5d".
double secondsOf(const std::string& text) {
    static const std::regex part(R"(([0-9]+(?:\.[0-9]+)?)([wdhms]))");
    static const std::map<char, double> units{{'w', 7 * 86400}, {'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    double seconds = 0;
    std::size_t covered = 0;
    for (std::sregex_iterator at(text.begin(), text.end(), part), end; at != end; ++at) {
        if (std::size_t(at->position()) != covered) break;
        covered += std::size_t(at->length());
        seconds += std::stod((*at)[1]) * units.at((*at)[2].str()[0]);
    }
    if (text.empty() || covered != text.size()) fail("{:?} is no duration, such as 1d, 12h, 2h30m or 1w", text);
    return seconds;
}

/// Seconds from the clock's time of day to just past the next midnight, or the next Monday's, UTC.
double secondsPast(Journey& journey, const std::string& moment) {
    const sys_time<duration<std::int64_t, std::ratio<1, Clock::TICKS_PER_SECOND>>> now(
        duration<std::int64_t, std::ratio<1, Clock::TICKS_PER_SECOND>>(journey.server().clock().utcTicks()));
    auto target = floor<days>(now) + days(1);
    if (moment == "monday") target += days((weekday(Monday) - weekday(floor<days>(target))).count());
    else if (moment != "midnight") fail("past midnight or past monday");
    return duration<double>(target - now).count() + 1;
}

/// Runs the server's work for the new time at once, so that what it pushes is on its way before the next frame.
void moveClock(Journey& journey, double seconds) {
    journey.skipTime(seconds);
    journey.server().runDueTasks();
}

const Step forward("clock forward DURATION",
                   "Moves the game's and the server's clock on, as in: clock forward 1d (also w, h, m, s; 2h30m).",
                   [](Journey& journey, const Arguments& arguments) { moveClock(journey, secondsOf(arguments[0])); });

const Step past("clock forward past MOMENT", "To a second past the next midnight, or monday, UTC.",
                [](Journey& journey, const Arguments& arguments) {
                    moveClock(journey, secondsPast(journey, arguments[0]));
                });

} // namespace
} // namespace tidelark
