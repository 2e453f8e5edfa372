#include "engine/describe/describe.h"
#include "tests/engine/ui/ui_test.h"

namespace tidelark {
namespace {

/// Asks, as it is created, which canvas the one below it stands in.
struct CanvasAsker : Component {
    Handle<Canvas> seen;
    void onCreate() override { seen = node()->findDescendant("Inner")->getComponent<Canvas>()->root(); }
};

} // namespace

DESCRIBE(CanvasAsker, Component) {}

namespace {

using CanvasTest = UiTest;

// A world canvas stands on its own, so the canvas below it must find it and not the screen canvas around both.
TEST_F(CanvasTest, ACanvasIsFoundFromTheFirstHookOfAnythingBesideIt) {
    for (const auto* middle : {"CanvasAsker: , Canvas: {mode: World}", "Canvas: {mode: World}, CanvasAsker: "}) {
        const auto root = show(fmt::format("{{name: Middle, {}, children: [{{name: Inner, Canvas: }}]}}", middle));
        EXPECT_EQ(root->getComponent<CanvasAsker>()->seen, root->getComponent<Canvas>()) << middle;
        root->destroyNow();
    }
}

} // namespace
} // namespace tidelark
