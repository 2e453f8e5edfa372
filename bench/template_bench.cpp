/*
 * Times instantiating a column of rows, each with a picture and a title, under a canvas. The
 * template is built once before the timed loop, and each pass then copies it, destroys the copy
 * and runs a frame.
 */
#include "bench/figure.h"
#include "engine/runtime/runtime.h"
#include "engine/templates/instantiate.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/rect_transform.h"

namespace tidelark {
namespace {

constexpr int rowCount = 100;

// The RectTransform goes on before the T. The handle returned is the component's, so callers that
// need the node itself, as a parent for more, ask it for node().
template <class T>
Handle<T> addRectangle(std::string name, const Handle<Node>& parent) {
    const auto node = Node::create(std::move(name), parent);
    node->addComponent<RectTransform>();
    return node->addComponent<T>();
}

Ref<Template> columnOfRows() {
    const auto source = makeRef<Template>();
    source->prototype = Node::createDormant("Column");
    source->prototype->addComponent<RectTransform>();
    source->prototype->addComponent<Column>();
    for (int index = 0; index < rowCount; ++index) {
        const auto row = addRectangle<Row>("Row", source->prototype)->node();
        addRectangle<Image>("Picture", row);
        addRectangle<Label>("Title", row)->setText("Largemouth bass, 2.4 kg");
    }
    return source;
}

void instantiateColumn(benchmark::State& state) {
    Runtime runtime;
    const auto screen = addRectangle<Canvas>("Screen", {})->node();
    const auto source = columnOfRows();
    for (auto _ : state) {
        instantiate(source, screen)->destroyNow();
        runtime.frame(1.0 / 60);
    }
    // One column, and for each row the row itself, its picture and its title: 1 + 3 * 100 = 301
    // nodes a pass.
    state.SetItemsProcessed(state.iterations() * (1 + 3 * rowCount));
}

BENCHMARK(instantiateColumn);
const Figure figure("template_node_ns", [] { return nanosecondsPerItem("instantiateColumn"); });

} // namespace
} // namespace tidelark
