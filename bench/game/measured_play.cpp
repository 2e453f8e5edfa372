/*
 * Plays journey scripts against the game and reports what each frame cost. The frame systems here
 * are registered at namespace scope and do nothing until a FrameMeter puts itself in `meter`. From
 * then on beginFrame resets the shared `frame` record, the phase hooks stamp the thread's clock,
 * drawFrame may draw at the end of the render phase, and endFrame turns the stamps into a
 * FrameCost for the meter's callback.
 */
#include "bench/game/measured_play.h"

#include "engine/render/rendering.h"
#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"
#include "tools/drive/finger.h"
#include "tools/drive/node_query.h"
#include "tools/drive/probe.h"
#include "tools/drive/report.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <fstream>

namespace tidelark {
namespace {

double millisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double statusMb(std::string_view field) {
    // `field` carries its colon, since words are split at white space: "VmRSS: 2048 kB" gives 2.
    // If the field is absent, the stream has already failed, so the second read leaves NAN in
    // place and NAN comes back.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = NAN;
    status >> kilobytes;
    return kilobytes / 1024;
}

double threadMs() {
    return millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

const FrameMeter* meter = nullptr;
struct {
    double wallStart = 0;
    double threadStart = 0;
    double drawingMs = 0;
    int drawCalls = 0;
    std::array<double, phaseCount> phaseStart{};
} frame;

void beginFrame() {
    // Assigning the whole record also zeroes drawingMs and drawCalls, so a frame that is not drawn
    // does not inherit those of the last drawn one.
    if (meter) frame = {.wallStart = wallMs(), .threadStart = threadMs()};
}

template <FramePhase phase>
void beginPhase() {
    if (meter) frame.phaseStart[std::size_t(phase)] = threadMs();
}

void drawFrame() {
    // Zero is ruled out before the remainder is taken. With 20, frames 0, 20 and 40 are drawn.
    if (!meter || meter->drawEvery == 0 || Time::frameCount() % meter->drawEvery != 0) return;
    const double start = threadMs();
    frame.drawCalls = Rendering::drawFrame().drawCalls;
    Rendering::finishDrawing();
    frame.drawingMs = threadMs() - start;
}

void endFrame() {
    if (!meter) return;
    const double end = threadMs();
    FrameCost cost{.logicMs = end - frame.threadStart - frame.drawingMs,
                   .wholeMs = wallMs() - frame.wallStart,
                   .drawCalls = frame.drawCalls};
    // A phase lasts until the next one's stamp, and the last phase until `end`: stamps at 3 and 5
    // ms make the earlier phase 2 ms long.
    for (std::size_t phase = 0; phase < phaseCount; ++phase)
        cost.phaseMs[phase] = (phase + 1 < phaseCount ? frame.phaseStart[phase + 1] : end) - frame.phaseStart[phase];
    // Drawing ran inside this phase, so it comes off here just as it came off logicMs.
    cost.phaseMs[std::size_t(FramePhase::Render)] -= frame.drawingMs;
    meter->onFrame(cost);
}

// The order within a phase: -1001 opens the frame, -1000 stamps the phase, 1000 draws and 1001
// closes the frame. A system ordered outside these bounds would be timed in the wrong phase or
// missed.
constexpr int first = -1000, last = 1000;
const FrameSystem beginSystem(FramePhase::Input, beginFrame, nullptr, first - 1);
const FrameSystem drawSystem(FramePhase::Render, drawFrame, nullptr, last);
// After the frame's last own work, the renderer's giving back of what the frame freed among it.
const FrameSystem endSystem(FramePhase::Destruction, endFrame, nullptr, last + 1);

template <std::size_t... phases>
auto phaseSystems(std::index_sequence<phases...>) {
    // The callback takes no argument, so each phase gets its own instantiation of beginPhase.
    return std::array{FrameSystem(FramePhase(phases), beginPhase<FramePhase(phases)>, nullptr, first)...};
}
const auto phaseSystem = phaseSystems(std::make_index_sequence<phaseCount>());

/// The screens that a start may open before the lake, each with the control that closes it.
const std::array<std::pair<std::string_view, std::string_view>, 3> popUps = {{
    {"ui_modalMenu_MOTD", "ui_modalMenu_MOTD/Close"},
    {"ui_modalMenu_contextualOffers", "ui_modalMenu_contextualOffers/Close"},
    {"ui_modal_newAdventure", "ui_modal_newAdventure/ContinueButton"},
}};

} // namespace

JourneyOptions measuredOptions() {
    JourneyOptions options;
    options.launch.size = Vector2Int(540, 1170);
    options.player = "angler";
    return options;
}

void play(Journey& journey, const Path& file, const std::function<void(const std::string&)>& beforeStep) {
    const Path project = TIDELARK_SOURCE_FOLDER;
    Script script(project / file, project / "tests/journeys/steps");
    try {
        for (auto words = script.nextStep(); !words.empty(); words = script.nextStep()) {
            if (beforeStep) beforeStep(script.place());
            Step::run(journey, words);
            journey.failOnReportedError();
        }
    } catch (...) {
        // Whatever a step threw leaves as a StepFailed that tells the place in the script.
        // Error::current is called inside the handler, while the exception is still being handled.
        throw StepFailed(failureReport(journey, script.place(), Error::current()));
    }
}

void boot(Journey& journey) {
    play(journey, "tests/journeys/steps/boot.journey");
}

int bootPastPopUps(Journey& journey) {
    int closed = 0;
    const auto popUp = [] {
        return std::ranges::find_if(popUps,
                                    [](const auto& each) { return Probe::shows("screens", std::string(each.first)); });
    };
    const auto settled = [&] {
        return popUp() != popUps.end() || (Probe::shows("state", "ReadyState") &&
                                           !Probe::shows("screens", "ui_load_ui") && Probe::read("locks").empty());
    };
    while (true) {
        if (!journey.runUntil(settled)) fail("the start neither reached the lake nor showed a pop-up");
        const auto shown = popUp();
        if (shown == popUps.end()) return closed;
        fmt::print(stderr, "{} at {:.2f} s\n", shown->first, journey.seconds());
        const std::string control(shown->second);
        Finger finger(journey);
        const Vector2 point = finger.waitToReach(control);
        // The next pop-up, maybe of the same screen, comes in as this one leaves: wait for the panel touched alone.
        std::vector<Handle<Node>> panels;
        // Several nodes may match the control, and only those that can be aimed at count. They are
        // gathered before the tap, which may take them away.
        for (const Handle<Node>& node : findNodes(control))
            if (aimAt(node).point) panels.push_back(node->parent());
        finger.tap(point);
        const auto gone = [&] {
            // A panel counts as gone once its handle is empty or it is no longer visible.
            return std::ranges::none_of(panels, [](const Handle<Node>& panel) { return panel && isVisible(*panel); });
        };
        if (!journey.runUntil(gone)) fail("{} stayed after its close was touched", shown->first);
        ++closed;
    }
}

FrameMeter::FrameMeter(int drawEvery, std::function<void(const FrameCost&)> onFrame)
    : drawEvery(drawEvery), onFrame(std::move(onFrame)) {
    meter = this;
}

FrameMeter::~FrameMeter() {
    meter = nullptr;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Takes the nearest rank without interpolating: a share of 0.5 picks the third of five values
    // but the second of four, and 1 picks the largest. With no values or a share of zero the index
    // wraps around and at() throws.
    return values.at(std::size_t(std::ceil(share * double(values.size()))) - 1);
}

std::string phaseBreakdown(const FrameCost& cost, double atLeastMs) {
    // Indexed by phase, so the names must keep the order of FramePhase.
    static constexpr std::array<std::string_view, phaseCount> names = {
        "input", "network", "starts",  "updates", "tweens", "tasks",        "animators",
        "late",  "rig",     "effects", "layout",  "render", "end of frame", "destruction"};
    std::string text;
    for (std::size_t phase = 0; phase < phaseCount; ++phase)
        if (cost.phaseMs[phase] >= atLeastMs)
            text += fmt::format("{}{} {:.1f}", text.empty() ? "" : ", ", names[phase], cost.phaseMs[phase]);
    return text;
}

double wallMs() {
    return millisecondsOf(CLOCK_MONOTONIC);
}

double residentMb() {
    return statusMb("VmRSS:");
}

double peakResidentMb() {
    return statusMb("VmHWM:");
}

} // namespace tidelark
