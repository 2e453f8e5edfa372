// The worst frame while a leaderboard of ten thousand rows opens and is flung by touch from its first row to its last
// and back, and what the flinging adds to the process's resident memory.
#include "assets/asset_manager.h"
#include "assets/streamed/streamed_assets.h"
#include "bench/figure.h"
#include "bench/game/measured_play.h"
#include "bench/trial.h"
#include "engine/render/rendering.h"
#include "engine/ui/controls/scroller.h"
#include "platform/heap.h"
#include "tools/drive/finger.h"
#include "tools/drive/node_query.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

constexpr std::string_view board = "Details/Board";
/// Far more than the ends need, so that a list that stops following fails the trial.
constexpr int mostFlings = 4000;
/// A frame of more than this is told with its phases: one worst frame says little on a busy machine.
constexpr double notableMs = 8;

Handle<Scroller> boardScroller() {
    for (const Handle<Node>& node : findNodes(std::string(board)))
        if (const auto scroller = node->getComponentInChildren<Scroller>()) return scroller;
    fail("the board does not scroll");
}

/// Throws the list towards its end or its start until it rests there. Gives the number of throws.
int flingToEnd(Journey& journey, bool towardsEnd) {
    const Handle<Scroller> scroller = boardScroller();
    const Vector2 forward = scroller->direction == Axis::Vertical ? Vector2(0, 1) : Vector2(-1, 0);
    const auto arrived = [&] {
        return towardsEnd ? scroller->offset() >= scroller->maxOffset() - 1 : scroller->offset() <= 1;
    };
    int flings = 0;
    for (; !arrived(); ++flings) {
        if (flings == mostFlings)
            fail("the board stopped at {:.0f} of {:.0f}", scroller->offset(), scroller->maxOffset());
        Finger finger(journey);
        finger.press(finger.waitToReach(std::string(board)));
        finger.moveBy(forward * scroller->rectTransform()->screenRect().size() * (towardsEnd ? 0.9f : -0.9f), 0.03);
        finger.release();
        journey.runFor(0.15);
    }
    journey.runUntil([&] { return std::abs(scroller->velocity()) < 1; });
    return flings;
}

Trial::Readings playList(const Trial::Arguments&) {
    JourneyOptions options = measuredOptions();
    options.player = "contender";
    Journey journey(options);
    boot(journey);
    play(journey, "bench/game/long_board.journey");

    std::vector<double> logic;
    int notable = 0;
    // Every frame is drawn, as a player's are: drawn one in twenty, most rows passed between two drawn frames and their
    // pictures never reached the card, nor the memory that the card's copies leave behind.
    const FrameMeter meter(1, [&](const FrameCost& cost) {
        logic.push_back(cost.logicMs);
        if (cost.logicMs <= notableMs) return;
        ++notable;
        fmt::print(stderr, "{:.1f} ms ({})\n", cost.logicMs, phaseBreakdown(cost, 1));
    });
    Step::run(journey, {"tap", "ui_tournaments_item_tournament[0]/Details"});
    Step::run(journey, {"wait", "node", std::string(board)});
    // The rows come with the server's answer.
    if (!journey.runUntil([] { return boardScroller()->maxOffset() > 0; })) fail("the board stayed empty");
    const double opening = std::ranges::max(logic);
    // The board opens in fewer frames than are drawn, and the renderer's first frame maps some 70 MB of its own and
    // leaves scratch memory free on the heap, which the game has long done by the time a player opens a board. Free
    // pages go back first, so that the pictures and rows of the flinging cannot hide in them.
    Rendering::drawFrame();
    Rendering::finishDrawing();
    trimHeap();
    const double residentBefore = residentMb(), heapBefore = double(heapBytesInUse()) / (1 << 20);
    const int down = flingToEnd(journey, true);
    const int up = flingToEnd(journey, false);
    const double growth = residentMb() - residentBefore;
    const StreamedAssets& pictures = AssetManager::instance()->streamedAssets();
    fmt::print(
        stderr,
        "opened in {:.1f} ms, then {} flings: resident {:.1f} MB more, the live heap {:.1f} MB more, {} pictures "
        "kept holding {:.1f} MB\n",
        opening, down + up, growth, double(heapBytesInUse()) / (1 << 20) - heapBefore, pictures.memoryCacheCount(),
        double(pictures.memoryCacheBytes()) / (1 << 20));
    return {
        {"frames", logic.size()}, {"content_px", boardScroller()->contentLength()},
        {"flings", down + up},    {"growth_mb", growth},
        {"open_ms", opening},     {"median_ms", percentile(logic, 0.5)},
        {"over_8_ms", notable},   {"worst_ms", std::ranges::max(logic)},
    };
}

const Trial list("list", playList);
const Figure open("list_open_ms", [] { return list.reading("worst_ms"); });
const Figure growth("list_scroll_growth_mb", [] { return list.reading("growth_mb"); });

} // namespace
} // namespace tidelark
