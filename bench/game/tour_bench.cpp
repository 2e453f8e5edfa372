// Runs of the game through every screen that a player can open, and every location: their worst frame, and the most
// memory that one of them held.
#include "bench/figure.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"

namespace tidelark {
namespace {

/// Often enough for every screen's pictures to reach the renderer.
constexpr int drawEvery = 20;
constexpr double notableMs = 8, notableWholeMs = 100;
/// Stands before the worst frame of a session, last on its standard error.
constexpr std::string_view worstMarker = "worst frame: ";

/// Each in a process of its own, as the player that it names.
struct Session {
    std::string journey;
    std::string player;
    /// Played before the timing starts: from the launch to where the session begins.
    std::string opening;
};

/// The first is one long session of a returning player, through the main screens and all three locations. The others
/// open what only other players see.
const std::vector<Session> sessions = {
    {"bench/game/tour.journey", "angler", "bench/game/online_boot.journey"},
    {"bench/game/first_session.journey", "", "tests/journeys/steps/boot.journey"},
    {"bench/game/lure_school.journey", "graduate", "tests/journeys/steps/menu.journey"},
    {"bench/game/consent.journey", "european", "bench/game/accept_terms.journey"},
    {"bench/game/picture.journey", "angler", "tests/journeys/steps/menu.journey"},
    {"bench/game/rate_us.journey", "regular", "tests/journeys/steps/menu.journey"},
};

/// Takes the number of the session, the first by default.
Trial::Readings playTour(const Trial::Arguments& arguments) {
    const Session& session = sessions.at(arguments.empty() ? 0 : std::stoul(arguments.at(0)));
    JourneyOptions options = measuredOptions();
    options.player = session.player;
    Journey journey(options);
    play(journey, session.opening);

    std::string place, worstFrame;
    double worstMs = 0, worstWholeMs = 0;
    const FrameMeter meter(drawEvery, [&](const FrameCost& cost) {
        const auto describe = [&] {
            return fmt::format("{:.1f} ms ({}), {:.0f} with drawing, at {}", cost.logicMs, phaseBreakdown(cost, 1),
                               cost.wholeMs, place);
        };
        if (cost.logicMs > worstMs) worstFrame = describe();
        worstMs = std::max(worstMs, cost.logicMs);
        worstWholeMs = std::max(worstWholeMs, cost.wholeMs);
        if (cost.logicMs > notableMs || cost.wholeMs > notableWholeMs) fmt::print(stderr, "{}\n", describe());
    });
    play(journey, session.journey, [&](const std::string& next) { place = next; });
    fmt::print(stderr, "{}{}\n", worstMarker, worstFrame);
    return {{"worst_frame_ms", worstMs}, {"worst_whole_frame_ms", worstWholeMs}, {"peak_mb", peakResidentMb()}};
}

const Trial tour("tour", playTour);

/// The most of a reading over all sessions. Each session's worst frame goes to standard error, so that an outlier in
/// the figure can be found.
double mostOf(const std::string& reading) {
    static std::vector<Trial::Readings> all;
    if (all.empty())
        for (std::size_t index = 0; index < sessions.size(); ++index) {
            std::string log;
            all.push_back(tour.runInNewProcess({std::to_string(index)}, &log));
            const std::size_t worst = log.rfind(worstMarker);
            if (worst != std::string::npos)
                fmt::print(stderr, "tour {}: {}", index, std::string_view(log).substr(worst + worstMarker.size()));
        }
    double most = 0;
    for (const Trial::Readings& readings : all) most = std::max(most, readings.at(reading));
    return most;
}

const Figure screenOpen("screen_open_ms", [] { return mostOf("worst_frame_ms"); });
const Figure peak("peak_mb", [] { return mostOf("peak_mb"); });

} // namespace
} // namespace tidelark
