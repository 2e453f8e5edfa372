// One run of the game through its screens and locations: its worst frame, and the most memory that it held.
#include "bench/figure.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"

#include <fstream>

namespace tidelark {
namespace {

/// Often enough for every screen's pictures to reach the renderer.
constexpr int drawEvery = 20;
constexpr double notableMs = 8, notableWholeMs = 100;

/// The in-process server is part of it.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = NAN;
    status >> kilobytes;
    return kilobytes / 1024;
}

Trial::Readings playTour(const Trial::Arguments&) {
    Journey journey(measuredOptions());
    boot(journey);

    std::string place;
    double worstMs = 0, worstWholeMs = 0;
    const FrameMeter meter(drawEvery, [&](const FrameCost& cost) {
        worstMs = std::max(worstMs, cost.logicMs);
        worstWholeMs = std::max(worstWholeMs, cost.wholeMs);
        if (cost.logicMs > notableMs || cost.wholeMs > notableWholeMs)
            fmt::print(stderr, "{:.1f} ms, {:.0f} with drawing, at {}\n", cost.logicMs, cost.wholeMs, place);
    });
    play(journey, "bench/game/tour.journey", [&](const std::string& next) { place = next; });
    return {{"worst_frame_ms", worstMs}, {"worst_whole_frame_ms", worstWholeMs}, {"peak_mb", peakResidentMb()}};
}

const Trial tour("tour", playTour);
const Figure screenOpen("screen_open_ms", [] { return tour.reading("worst_frame_ms"); });
const Figure peak("peak_mb", [] { return tour.reading("peak_mb"); });

} // namespace
} // namespace tidelark
