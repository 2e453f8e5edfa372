// Every frame of a duel's fight against a bot who fishes meanwhile, so that the rival's catches and the scores that
// follow them reach the game's thread as they do in play.
#include "bench/figure.h"
#include "bench/game/fill_floor.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"
#include "engine/async/workers.h"
#include "tools/drive/probe.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

constexpr std::size_t slowestShown = 12;

Trial::Readings playDuel(const Trial::Arguments&) {
    Journey journey(measuredOptions());
    journey.game();
    setWorkerMode(WorkerMode::Threads);
    boot(journey);
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"tap", "DuelButton"},
          {"wait", "text", "Choose your target fish"},
          {"tap", "Slot2"},
          {"wait", "screen", "ui_h2h_main_menu"},
          {"wait", "text", "Go fish!"},
          // The target fish at its heaviest, for a fight as long as the solo one.
          {"server", "fish", "fish_1_5", "10"}})
        Step::run(journey, words);
    play(journey, "tests/journeys/steps/hook.journey");

    // A floor drawn after each frame, so that what else the machine does falls on both.
    FillFloor floor(*measuredOptions().launch.size);
    std::vector<double> logic, whole, floors;
    std::vector<std::pair<double, std::string>> slowest;
    const FrameMeter meter(1, [&](const FrameCost& cost) {
        if (!Probe::shows("state", "ReelState")) return;
        logic.push_back(cost.logicMs);
        whole.push_back(cost.wholeMs);
        floors.push_back(floor.drawMs());
        slowest.emplace_back(cost.logicMs, fmt::format("{:.2f} ms in frame {} of the fight ({})", cost.logicMs,
                                                       logic.size(), phaseBreakdown(cost, 0.05)));
    });
    Step::run(journey, {"land", "fish"});
    // The 99th percentile lies among these, and says which frames to mend.
    const auto shown = slowest.begin() + std::ptrdiff_t(std::min(slowestShown, slowest.size()));
    std::ranges::partial_sort(slowest, shown, std::greater{});
    for (auto frame = slowest.begin(); frame != shown; ++frame) fmt::print(stderr, "{}\n", frame->second);
    return {{"frames", logic.size()},
            {"median_logic_ms", percentile(logic, 0.5)},
            {"logic_ms", percentile(logic, 0.99)},
            {"frame_ms", percentile(whole, 0.5)},
            {"floor_ms", percentile(floors, 0.5)},
            {"frame_ratio", overFloor(whole, floors)}};
}

const Trial duel("duel", playDuel);
const Figure logic("duel_logic_ms", [] { return duel.reading("logic_ms"); });
const Figure frame("duel_frame_ms", [] { return duel.reading("frame_ms"); });
const Figure ratio("duel_frame_ratio", [] { return duel.reading("frame_ratio"); });

} // namespace
} // namespace tidelark
