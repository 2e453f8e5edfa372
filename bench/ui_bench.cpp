/*
 * Measures full frames of two screens: a list that scrolls, at two lengths, and a screen at rest
 * but for one endless tween. Both share the same row and list setup. The results become two
 * figures: how the frame time of the long list compares with the short one's, and how many
 * allocations the idle frames make.
 */
#include "bench/allocation_counter.h"
#include "bench/figure.h"
#include "engine/runtime/runtime.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/linear_layout.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/rows/basic_rows.h"

namespace tidelark {
namespace {

constexpr double frameSeconds = 1.0 / 60;

Handle<RectTransform> addRow(const Handle<Node>& parent) {
    const auto row = Node::create("Row", parent);
    row->addComponent<Row>();
    row->addComponent<Button>();
    Node::create("Picture", row)->addComponent<Image>()->rectTransform()->setSize({96, 96});
    Node::create("Title", row)->addComponent<Label>()->setText("Largemouth bass, 2.4 kg");
    const auto rect = row->getComponent<RectTransform>();
    rect->setHeight(140);
    return rect;
}

Handle<BelGeneralScrollAdapter> showList(int itemCount) {
    const auto screen = Node::create("Screen")->addComponent<Canvas>()->node();
    const auto list = Node::create("List", screen)->addComponent<BelGeneralScrollAdapter>();
    const auto rowTemplate = addRow(list->node());
    // The template is itself a child of the list, so left visible it would show as a stray row.
    rowTemplate->node()->hide();
    list->parameters.scrollItems = {{rowTemplate}};

    std::vector<Ref<BasicModel>> models;
    while (itemCount-- > 0) models.push_back(makeRef<BasicModel>("Row"));
    list->data.ResetItems(models);
    list->Init();
    return list;
}

/// Back and forth over the same distance, in the middle of the list.
void scrollList(benchmark::State& state) {
    Runtime runtime;
    const auto list = showList(int(state.range(0)));
    // The sweep runs from 4000 before the middle to 4000 after it, whatever the list's length.
    const double start = list->maxOffset() / 2 - 4000;
    float travelled = 0;
    for (auto _ : state) {
        // At 50 a frame, a round trip takes 320 frames. The wrap at 16000 falls where pingPong is
        // back at 0, so the offset never jumps.
        travelled = repeat(travelled + 50, 16000);
        list->setOffset(start + pingPong(travelled, 8000));
        runtime.frame(frameSeconds);
    }
}

void idleScreen(benchmark::State& state) {
    Runtime runtime;
    const auto screen = showList(100)->node()->parent();
    const auto column = Node::create("Column", screen)->addComponent<Column>()->node();
    for (int count = 0; count < 10; ++count) addRow(column);
    tweenScale(column->child(0), Vector3(1.1f), 0.5f).loops(Tween::forever, LoopType::Yoyo);
    // Frames that may still allocate for the first layout pass before counting starts.
    for (int frame = 0; frame < 10; ++frame) runtime.frame(frameSeconds);

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = allocationsOnThisThread();
        runtime.frame(frameSeconds);
        allocations += allocationsOnThisThread() - before;
    }
    // The sum over all iterations, not a mean, so a single allocation in one frame still shows.
    state.counters["allocations"] = double(allocations);
}

BENCHMARK(scrollList)->Arg(100)->Arg(100000);
BENCHMARK(idleScreen);

const Figure listRatio("list_ratio", [] { return ratioOfNanosecondsPerItem("scrollList/100000", "scrollList/100"); });
const Figure idleAllocations("idle_allocations", [] { return counterOf("idleScreen", "allocations"); });

} // namespace
} // namespace tidelark
