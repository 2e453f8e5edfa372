/*
 * Feeds finger events to a gesture component and checks the pan position, zoom and rotation it
 * reports. The camera stands 10 above the ground and looks down at 45 degrees. Frames run after
 * each event, so that the component meets the events one by one.
 */
#include "engine/render/camera.h"
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/gestures/input_pan_zoom_rotate.h"

namespace tidelark {
namespace {

using enum PointerInput::Phase;

class PanZoomRotateTest : public UiTest {
protected:
    PanZoomRotateTest() {
        input->cameraContext = Node::create("Camera")->addComponent<Camera>();
        input->cameraContext->node()->setPosition({0, 10, 0});
        input->cameraContext->node()->lookAt({0, 0, 10});
    }

    void touch(PointerInput::Phase phase, int finger, Vector2 position) {
        Input::report(PointerInput{phase, finger, position});
        runFrames();
    }
    // Solves origin.y + t * direction.y = 0 for the ray through the point, so the ray must not run
    // level with the ground.
    Vector3 groundUnder(Vector2 point) const {
        const Ray ray = input->cameraContext->screenToRay(point);
        return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    }

    // Built by its initializer, before the constructor body that gives it a camera.
    Handle<InputPanZoomRotate> input = Node::create("Input")->addComponent<InputPanZoomRotate>();
};

TEST_F(PanZoomRotateTest, APanKeepsTheGrabbedPointUnderTheFinger) {
    const Vector3 grabbed = groundUnder({500, 900});
    touch(Down, 0, {500, 900});
    touch(Move, 0, {700, 600});
    ASSERT_TRUE(input->panPosition && input->isBeingUsed);
    input->cameraContext->node()->setPosition(*input->panPosition);
    EXPECT_LT(glm::distance(groundUnder({700, 600}), grabbed), 0.01f);
}

TEST_F(PanZoomRotateTest, TwoFingersZoomAndTurnAndTheOneLeftBehindDoesNotPan) {
    touch(Down, 0, {400, 900});
    touch(Down, 1, {600, 900});
    touch(Move, 1, {660, 900});
    EXPECT_NEAR(input->zoomDelta, 40, 0.1f);
    EXPECT_EQ(input->rotationDelta, 0);
    // Across the direction where the angle wraps from 0 to 360.
    touch(Move, 1, {660, 640});
    // Seen from the first finger, the second goes from (260, 0) to (260, -260): a turn of 45
    // degrees the short way, not 315 the long way.
    EXPECT_NEAR(input->rotationDelta, -45 * 0.5236f, 0.01f);

    touch(Up, 1, {660, 640});
    touch(Move, 0, {300, 800});
    touch(Move, 0, {200, 700});
    EXPECT_FALSE(input->panPosition);
}

} // namespace
} // namespace tidelark
