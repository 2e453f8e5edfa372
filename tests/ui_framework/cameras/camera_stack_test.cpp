/*
 * Checks which base camera carries the overlay cameras and in what order, how canvases move with
 * the depth of their screen, and how a camera's passage through the water surface is reported.
 * Cameras and screens are built on dormant nodes and then adopted into the active scene. The
 * fallback camera carries the overlays while no main base camera does.
 */
#include "engine/ui/canvas.h"
#include "gameplay/rendering/cameras/camera_position_notifier.h"
#include "tests/support/engine_test.h"
#include "ui_framework/cameras/camera_manager.h"

namespace tidelark {
namespace {

using Cameras = std::vector<Handle<Camera>>;

class CameraStackTest : public EngineTest {
protected:
    static Handle<Camera> addCamera(CameraType type, StackedCameraData::CameraStackSettings settings,
                                    Color background = {}) {
        // The node stays dormant until the type, colour and stack settings are in place, so the
        // camera comes to life with these and not with defaults.
        const auto node = Node::createDormant("Camera");
        const auto camera = node->addComponent<Camera>();
        camera->type = type;
        camera->backgroundColor = background;
        node->addComponent<StackedCameraData>()->stackSettings = settings;
        Scenes::active()->adopt(node);
        return camera;
    }
    static Handle<Camera> addOverlay(int depth) { return addCamera(CameraType::Overlay, {.stackDepth = depth}); }
    static Handle<Camera> addBase(Color background = {}) {
        return addCamera(CameraType::Base, {.isMainBaseCamera = true, .addToMainStack = false, .isMain3DCamera = true},
                         background);
    }

    // Declared before `fallback`, so the manager exists by the time the fallback camera is looked
    // up by name.
    Handle<CameraManager> manager = Node::create("Cameras")->addComponent<CameraManager>();
    Handle<Camera> fallback = Node::find("Base Camera Fallback")->getComponent<Camera>();
};

TEST_F(CameraStackTest, OverlaysAreOrderedByDepthThenByJoining) {
    const auto top = addOverlay(9), first = addOverlay(2), second = addOverlay(2);
    // A base camera marked for the main stack neither joins the overlays nor takes them from the
    // fallback. Adding `first` a second time leaves it with one entry, in its old place.
    addCamera(CameraType::Base, {.isMainBaseCamera = true, .addToMainStack = true});
    first->getComponent<StackedCameraData>()->addCameraToStack();
    EXPECT_EQ(fallback->overlays, (Cameras{first, second, top}));

    // A refresh counts as joining anew: at the equal depth of 2, `first` now comes after `second`.
    first->getComponent<StackedCameraData>()->refresh();
    top->node()->destroyNow();
    EXPECT_EQ(fallback->overlays, (Cameras{second, first}));
}

TEST_F(CameraStackTest, TheLatestBaseCameraCarriesTheOverlays) {
    const Cameras overlays = {addOverlay(0)};
    EXPECT_FALSE(manager->tryGet3DCamera());
    const auto lake = addBase(Color::blue), river = addBase(Color::red);
    EXPECT_FALSE(fallback->node()->activeSelf());
    EXPECT_TRUE(fallback->overlays.empty() && lake->overlays.empty());
    EXPECT_EQ(river->overlays, overlays);
    // The later base camera takes on the background of the one before it: river was made red and
    // is now blue.
    EXPECT_EQ(river->backgroundColor, Color::blue);

    lake->node()->hide();
    EXPECT_EQ(river->overlays, overlays);
    EXPECT_EQ(manager->tryGet3DCamera(), river);

    // With lake hidden and river gone no base camera is left to show, so the fallback is switched
    // on again and gets the overlays back.
    river->node()->destroyNow();
    EXPECT_TRUE(fallback->node()->activeSelf());
    EXPECT_EQ(fallback->overlays, overlays);
}

// A drop-down ordered just above its page must stay above it when the page rises over other screens, shown or not, and
// so must a tutorial's target that sorts itself only once it is pointed at. A world canvas keeps its order.
TEST_F(CameraStackTest, CanvasesInsideMoveWithTheirScreen) {
    const auto screen = Node::createDormant("Screen");
    const auto canvas = screen->addComponent<Canvas>();
    const auto dropDown = Node::create("DropDown", screen)->addComponent<Canvas>();
    dropDown->overrideSorting = true;
    dropDown->sortingOrder = 50;
    dropDown->node()->hide();
    const auto target = Node::create("Target", screen)->addComponent<Canvas>();
    target->sortingOrder = 30;
    const auto world = Node::create("World", screen)->addComponent<Canvas>();
    world->mode = CanvasMode::World;
    world->sortingOrder = 10;
    const auto cameraNode = Node::create("ScreenCamera", screen);
    cameraNode->addComponent<Camera>()->type = CameraType::Overlay;
    const auto stacked = cameraNode->addComponent<StackedCameraData>();
    stacked->stackSettings = {.stackDepth = 25, .canvas = canvas};
    Scenes::active()->adopt(screen);

    const auto orders = [&] {
        return std::tuple(canvas->sortingOrder, dropDown->sortingOrder, target->sortingOrder, world->sortingOrder);
    };
    const auto riseTo = [&](int depth) {
        stacked->stackSettings.stackDepth = depth;
        stacked->refresh();
    };
    EXPECT_EQ(orders(), std::tuple(25, 50, 30, 10));
    riseTo(701);
    // Each canvas keeps its distance from the screen's own. From 25 to 701 the drop-down stays 25
    // above (50 becomes 726) and the target 5 above (30 becomes 706), while the world canvas stays
    // at 10.
    EXPECT_EQ(orders(), std::tuple(701, 726, 706, 10));
    target->overrideSorting = true;
    EXPECT_GT(target->sortingOrder, canvas->sortingOrder);
    riseTo(25);
    EXPECT_EQ(orders(), std::tuple(25, 50, 30, 10));
}

TEST_F(CameraStackTest, TheNotifierReportsEachPassageThroughTheSurfaceOnce) {
    const auto camera = Node::create("3DCamera");
    const auto notifier = Node::create("Notifier")->addComponent<CameraPositionNotifier>();
    std::string heard;
    notifier->CameraJustAboveWater.connect(notifier, [&] { heard += "above "; });
    notifier->CameraAtWater.connect(notifier, [&] { heard += "at "; });
    notifier->CameraJustBelowWater.connect(notifier, [&] { heard += "below "; });
    // Gives the notifier two frames at each height. The exchange empties `heard`, so each journey
    // returns only its own events.
    const auto travel = [&](std::initializer_list<float> heights) {
        for (const float height : heights) {
            camera->setPosition({0, height, 0});
            runFrames(2);
        }
        return std::exchange(heard, {});
    };

    // Each call asks for one passage. On the way down, 3 and 0.5 are still too high to report
    // anything, and `below` is not heard at all. On the way up, the final dip to -1 adds nothing,
    // as that passage is already over.
    notifier->GoUnderWater();
    EXPECT_EQ(travel({3, 0.5f}), "");
    EXPECT_EQ(travel({0.3f, -0.1f, -2}), "above at ");
    notifier->GoAboveWater();
    EXPECT_EQ(travel({-0.3f, 0.1f, -1}), "below at ");
}

} // namespace
} // namespace tidelark
