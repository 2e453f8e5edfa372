// Every frame of a fight with the hardest fish of the first lake, drawn at full detail.
#include "bench/figure.h"
#include "bench/game/fill_floor.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"
#include "engine/async/workers.h"
#include "tools/drive/probe.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

Trial::Readings playFight(const Trial::Arguments&) {
    Journey journey(measuredOptions());
    journey.game();
    // As the game runs: a worker's work leaves the frame.
    setWorkerMode(WorkerMode::Threads);
    boot(journey);
    Step::run(journey, {"server", "fish", "fish_1_10", "13"});
    play(journey, "tests/journeys/steps/hook.journey");

    // A floor drawn after each frame, so that what else the machine does falls on both.
    FillFloor floor(*measuredOptions().launch.size);
    std::vector<double> logic, whole, draws, floors;
    const FrameMeter meter(1, [&](const FrameCost& cost) {
        if (!Probe::shows("state", "ReelState")) return;
        logic.push_back(cost.logicMs);
        whole.push_back(cost.wholeMs);
        draws.push_back(cost.drawCalls);
        floors.push_back(floor.drawMs());
    });
    Step::run(journey, {"land", "fish"});
    return {{"frames", logic.size()},
            {"median_logic_ms", percentile(logic, 0.5)},
            {"logic_ms", percentile(logic, 0.99)},
            {"draw_calls", percentile(draws, 1)},
            {"quickest_frame_ms", std::ranges::min(whole)},
            {"frame_ms", percentile(whole, 0.5)},
            {"floor_ms", percentile(floors, 0.5)},
            {"frame_ratio", overFloor(whole, floors)}};
}

const Trial fight("fight", playFight);
const Figure logic("fight_logic_ms", [] { return fight.reading("logic_ms"); });
const Figure drawCalls("fight_draw_calls", [] { return fight.reading("draw_calls"); });
const Figure frame("fight_frame_ms", [] { return fight.reading("frame_ms"); });
const Figure ratio("fight_frame_ratio", [] { return fight.reading("frame_ratio"); });

} // namespace
} // namespace tidelark
