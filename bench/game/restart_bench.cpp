// What soft restarts leave behind on the heap, with every service of the server running.
#include "bench/figure.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"
#include "engine/render/rendering.h"
#include "platform/heap.h"
#include "tools/drive/step.h"
#include "ui_framework/recovery/reload_manager.h"

namespace tidelark {
namespace {

double heapMbAfterRestarts(Journey& journey, int count) {
    for (int restart = 0; restart < count; ++restart) {
        ReloadManager::reloadNextFrame("benchmark");
        // The request must be taken up first: until then the old session's ready screen may still
        // be showing, and bootPastPopUps would return at once without having seen a restart.
        if (!journey.runUntil([] { return !ReloadManager::instance()->willReloadNextFrame(); }))
            fail("the game did not restart");
        bootPastPopUps(journey);
        journey.runFor(2);
        Rendering::drawFrame();
        Rendering::finishDrawing();
    }
    return double(heapBytesInUse()) / (1 << 20);
}

Trial::Readings playRestarts(const Trial::Arguments&) {
    Journey journey(measuredOptions());
    Step::run(journey, {"server", "adventures", "on"});
    Step::run(journey, {"server", "offers", "on"});
    bootPastPopUps(journey);
    // The counts add up, 2 and then 18 more making 20. Starting from the second restart keeps what
    // is allocated only once, early on, out of the growth: 50 MB early and 55 MB late give 1.1.
    const double early = heapMbAfterRestarts(journey, 2);
    const double late = heapMbAfterRestarts(journey, 18);
    return {{"after_2_mb", early}, {"after_20_mb", late}, {"growth", late / early}};
}

const Trial restarts("restarts", playRestarts);
const Figure growth("restart_growth", [] { return restarts.reading("growth"); });

} // namespace
} // namespace tidelark
