/*
 * Renders a white left half beside a black right half and judges each blur by the brightness that
 * crosses the edge between them. The camera blurs run as renderer features or through controllers
 * that act on the renderer data. A sharp picture gives a spill of 0, a blurred one a clearly
 * higher value. The last test uses the same quad to check an extra render pass with its own clear
 * and shader keywords.
 */
#include "engine/content/resources.h"
#include "gameplay/rendering/backdrop/ui_background_blur_controller.h"
#include "gameplay/rendering/blur/environment_blur_controller.h"
#include "gameplay/rendering/blur/kawase_blur_feature.h"
#include "gameplay/rendering/passes/render_objects_extended.h"
#include "tests/engine/render/render_test.h"

namespace tidelark {
namespace {

class BlurTest : public RenderTest {
protected:
    // The edge lies at x = 0, and the spill is sampled at 0.03, just inside the black half.
    BlurTest() { addQuad(LeftHalf, 1, flat(Color::white)); }

    // Gives the camera renderer data of its own that holds nothing but the tested feature, so no
    // other effect can change the picture.
    static Handle<Camera> addCameraWith(const Ref<RenderFeature>& feature) {
        const auto camera = addCamera();
        camera->renderer = makeRef<RendererData>();
        camera->renderer->features = {feature};
        return camera;
    }
    /// How much of the white half has spread a little way into the black one.
    static int spill(const Bitmap& picture = Rendering::captureScreen()) { return seenAt(picture, 0.03f, 0.5f).r; }
};

TEST_F(BlurTest, TheEnvironmentBlurWaitsThenFadesInAndSparesTheForeground) {
    const auto camera = addCamera();
    camera->antiAliased = true;
    camera->renderer = loadResource<RendererData>("world_renderer");
    addQuad({0.5f, -1, 0.1f, 1}, 0, flat(Color::red))->node()->layer = layerNamed("Foreground");
    EnvironmentBlurController controller(camera->renderer);

    // One that was cut short leaves nothing behind.
    controller.transitionToBlur();
    controller.transitionFromBlur();
    // Longer than the whole wait and fade, so a blur still pending from the cut-short transition
    // would have started by now.
    runSeconds(4);

    controller.transitionToBlur();
    // The blur must not have begun after 0.9 seconds. At 2 seconds it is half as strong as at 3.1,
    // so the fade is even and centred near the second second.
    runSeconds(0.9);
    EXPECT_EQ(spill(), 0);
    runSeconds(1.1);
    const int halfway = spill();
    runSeconds(1.1);
    EXPECT_GT(spill(), 80);
    EXPECT_NEAR(halfway, spill() / 2.0, 5);
    // This point lies on the thin red quad. Blurring would mix its red with the black around it,
    // so pure red shows that the foreground layer was left out.
    EXPECT_EQ(seenAt(0.55f, -0.5f), Red);

    controller.transitionFromBlur();
    // No time passes between the call and the capture: the blur ends at once and does not fade
    // out.
    EXPECT_EQ(spill(), 0);
}

TEST_F(BlurTest, TheKawaseFeatureBlursThePictureOrAGlobalTexture) {
    const auto feature = makeRef<KawaseBlurFeature>();
    feature->settings = {.blurMaterial = Material::fromShader("kawase_blur"), .blurPasses = 3};
    addCameraWith(feature);
    EXPECT_GT(spill(), 40);

    // With this target the screen must stay sharp, and the blurred picture is found in the global
    // texture instead.
    feature->settings.blurTarget = BlurTarget::GlobalTexture;
    EXPECT_EQ(spill(), 0);
    EXPECT_GT(spill(as<RenderTarget>(ShaderGlobals::properties().getTexture("_GlobalTextureName"))->read()), 40);
}

TEST_F(BlurTest, ABackdropRequestWaitsForACameraOfItsDepthAndGoesWithItsController) {
    const auto base = addCamera(), overlay = addCamera(CameraType::Overlay);
    base->overlays = {overlay};
    overlay->cullingMask = {};
    overlay->renderer = loadResource<RendererData>("interface_renderer");
    const auto marker = overlay->node()->addComponent<BlurrableCamera>();
    const auto controller = overlay->node()->addComponent<UIBackgroundBlurController>();
    controller->_camera = overlay;
    controller->Initialize();
    controller->GrabTexture();

    // The request was made for depth 0, so a frame drawn with a marker of depth 1 leaves it
    // waiting.
    marker->depth = 1;
    Rendering::drawFrame();
    EXPECT_EQ(UIBackgroundBlurManager::blurRequests.size(), 1u);
    marker->depth = 0;
    // The capture draws the frame that serves the request. The screen itself stays sharp; the blur
    // goes to the controller's texture.
    EXPECT_EQ(spill(), 0);
    EXPECT_FALSE(UIBackgroundBlurManager::anyBlurRequests());
    EXPECT_GT(spill(controller->TryGetRenderTexture()->read()), 40);

    controller->GrabTexture();
    // A request that outlived its controller would stay in the shared list, so destruction has to
    // withdraw it.
    controller->destroyNow();
    EXPECT_FALSE(UIBackgroundBlurManager::anyBlurRequests());
}

TEST_F(BlurTest, AnExtraPassClearsFirstAndHasItsKeywordsToItself) {
    const auto pass = makeRef<RenderObjectsCombinedSettings>();
    pass->settings = {.event = RenderPassEvent::AfterOpaques, .overrideMaterial = flat(Color::red)};
    pass->extendedSettings = {.clearFlag = ClearFlags::ColorAndDepth,
                              .clearColor = Color::green,
                              .shaderFeatures = {"SWAPPED"},
                              .shaderFeatureBeforePass = ShaderFeatureBehaviour::Enable,
                              .shaderFeatureAfterPass = ShaderFeatureBehaviour::Disable};
    const auto feature = makeRef<RenderObjectsExtended>();
    // The empty entry checks that a missing pass is skipped.
    feature->renderPasses = {nullptr, pass};
    feature->create();
    addCameraWith(feature);
    addQuad(TopHalf, 0, flat(Color::red, "#pragma blend Alpha"));

    // The pass clears to green and redraws the left quad in red with SWAPPED on, which comes out
    // blue. The blended quad follows with the keyword off again, so it stays red.
    EXPECT_EQ(seenAt(-0.5f, -0.5f), Blue);
    EXPECT_EQ(seenAt(0.5f, -0.5f), Green);
    EXPECT_EQ(seenAt(0.5f, 0.5f), Red);
    // The left quad is drawn twice, in the normal pass and in the extra one, and the blended quad
    // once.
    EXPECT_EQ(Rendering::lastFrameStats().drawCalls, 3);
}

} // namespace
} // namespace tidelark
