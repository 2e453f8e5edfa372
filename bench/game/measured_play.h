// Playing the real game by a journey, and timing its frames meanwhile.
#pragma once

#include "engine/runtime/frame_system.h"
#include "tools/drive/journey.h"

#include <array>

namespace tidelark {

/// The player "angler" on a screen of 540×1170.
JourneyOptions measuredOptions();

/// `file` is relative to the project's folder. `beforeStep` is told the place of each step.
void play(Journey& journey, const Path& file, const std::function<void(const std::string&)>& beforeStep = {});
/// From the launch to the ready screen.
void boot(Journey& journey);
/// The same for a start that may open the messages of the day, offers or new adventures on the way: each is closed as
/// soon as it can be touched. Gives how many there were.
int bootPastPopUps(Journey& journey);

inline constexpr std::size_t phaseCount = std::size_t(FramePhase::Destruction) + 1;

struct FrameCost {
    /// The main thread's processor time, without drawing. In a journey that includes the server and the workers.
    double logicMs = 0;
    /// By the wall clock and with drawing, because a software renderer works on threads of its own.
    double wholeMs = 0;
    int drawCalls = 0;
    /// The logic time of each phase, in the order of a frame.
    std::array<double, phaseCount> phaseMs{};
};

/// Times every frame for as long as it exists. One at a time.
struct FrameMeter {
    /// Draws one frame in `drawEvery`; none for zero.
    FrameMeter(int drawEvery, std::function<void(const FrameCost&)> onFrame);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;

    const int drawEvery;
    const std::function<void(const FrameCost&)> onFrame;
};

/// The value that `share` of them do not exceed.
double percentile(std::vector<double> values, double share);
/// "tasks 12.3, layout 4.1": the phases that took at least that long.
std::string phaseBreakdown(const FrameCost& cost, double atLeastMs);
/// The same in every process.
double wallMs();
/// The process's resident memory now, the in-process server and the renderer included.
double residentMb();
/// The most it has been.
double peakResidentMb();

} // namespace tidelark
