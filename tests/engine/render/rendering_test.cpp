/*
 * Draws small scenes through the whole renderer and reads single pixels back. Most tests place a
 * camera and flat quads with the fixture's helpers, choosing colours so that each wrong order,
 * source or place would show another one. They cover sorting, overlays, uniforms, textures and
 * their life on the card, anti-aliasing, the sky and reported shader errors. Two plain tests at
 * the end read shader and material text without drawing. Several tests change state that the whole
 * program shares, such as the worker mode, and put it back through a ScopeGuard.
 */
#include "engine/async/workers.h"
#include "engine/content/resources.h"
#include "engine/json/serializer.h"
#include "engine/object/scope_guard.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/packed_texture.h"
#include "engine/render/render_target.h"
#include "engine/runtime/frame_system.h"
#include "platform/files.h"
#include "tests/engine/render/render_test.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::HasSubstr;

TEST_F(RenderTest, SortsByDepthAndBlendsTransparentObjectsFromFarToNear) {
    addCamera()->backgroundColor = Color::blue;
    // The camera stands at z = -5, so a smaller z is nearer. White is added before the black
    // behind it but must be drawn after it: half white over black gives 128, while the order of
    // adding would leave black on top.
    addQuad(TopHalf, -2, flat(Color::white.withAlpha(0.5f), "#pragma blend Alpha"));
    addQuad(TopHalf, -1, flat(Color::black, "#pragma blend Alpha"));
    addQuad(LeftHalf, -3, flat(Color::red));
    addQuad(LeftHalf, 0, flat(Color::green));
    addQuad({5, 5, 1, 1}, 0, flat(Color::green));

    const Bitmap picture = Rendering::captureScreen();
    EXPECT_EQ(seenAt(picture, -0.5f, 0.5f), Red);
    EXPECT_EQ(seenAt(picture, 0.5f, -0.5f), Blue);
    EXPECT_NEAR(seenAt(picture, 0.5f, 0.5f).g, 128, 1);
    // Five quads were added and the one at (5, 5) is out of view. The green one behind the red
    // still counts as drawn.
    EXPECT_EQ(Rendering::lastFrameStats().drawCalls, 4) << "what is out of view is not drawn";
}

TEST_F(RenderTest, OverlaysLieOverTheirBaseWhateverTheirDepthAndSeeOnlyTheirLayers) {
    const auto base = addCamera(), overlay = addCamera(CameraType::Overlay);
    base->cullingMask = ~LayerMask::only(InterfaceLayer);
    overlay->cullingMask = LayerMask::named({"UI"});
    addQuad(Everywhere, 0, flat(Color::red));
    // Farther away than the red quad at 0, so it can show only if the overlay does not compare its
    // depth with the base's.
    addQuad(LeftHalf, 3, flat(Color::green))->node()->layer = InterfaceLayer;
    // An overlay that no base lists draws nothing, and the base's own mask leaves the green quad
    // out.
    EXPECT_EQ(seenAt(-0.5f, 0), Red);

    base->overlays = {overlay};
    for (const bool antiAliased : {false, true}) {
        overlay->antiAliased = antiAliased;
        EXPECT_EQ(seenAt(-0.5f, 0), Green);
        EXPECT_EQ(seenAt(0.5f, 0), Red);
    }
}

TEST_F(RenderTest, UniformsComeFromRendererThenMaterialThenGlobalsThenShader) {
    addCamera();
    const auto quad = addQuad(Everywhere, 0, flat(Color::green));
    quad->properties.setColor("_Color", Color::red);
    ShaderGlobals::properties().setColor("_Color", Color::blue);
    // Each step below removes the strongest source that is left, so that the next one shows: red
    // from the renderer, green from the material, blue from the globals.
    EXPECT_EQ(seenAt(0, 0), Red);
    quad->properties.clear();
    EXPECT_EQ(seenAt(0, 0), Green);
    quad->material()->properties.clear();
    EXPECT_EQ(seenAt(0, 0), Blue);
    ShaderGlobals::keywords().enable("SWAPPED");
    // The globals' blue is still in force, and the swapped shader turns it into red.
    EXPECT_EQ(seenAt(0, 0), Red);
    ShaderGlobals::properties().clear();
    // Nothing sets the colour any more, so the shader's own default remains: white, which stays
    // white when swapped.
    EXPECT_EQ(seenAt(0, 0), White);
}

TEST_F(RenderTest, TexturesStandUprightAndFollowTheirChanges) {
    addCamera();
    Bitmap pixels(2, 2, Blue);
    // Pixel (0, 0) is the upper left one, so it must show where x is negative and y positive.
    pixels.setPixel(0, 0, Red);
    const auto texture = makeRef<Texture>(pixels, TextureSettings{TextureFilter::Nearest});
    addQuad(Everywhere, 0, flat(Color::white))->textures = {texture};
    EXPECT_EQ(seenAt(-0.5f, 0.5f), Red);

    // The texture has been drawn by now, so the change must reach the copy on the card and leave
    // the other pixels as they were.
    texture->paste(Bitmap(1, 1, Green), {1, 1});
    EXPECT_EQ(seenAt(0.5f, -0.5f), Green);
    EXPECT_EQ(seenAt(0.5f, 0.5f), Blue);
}

TEST_F(RenderTest, AnInterfacePictureHasNoFinerLevelsOnTheCardThanTheScreenShows) {
    addCamera();
    // A column, whose upper half is red over green: at the next coarser level, their mean.
    Bitmap pixels(1, 4, Blue);
    pixels.setPixel(0, 0, Red);
    pixels.setPixel(0, 1, Green);
    const auto interface =
        makeRef<Texture>(pixels, TextureSettings{.filter = TextureFilter::Mipmapped, .interface = true});
    const auto quad = addQuad(Everywhere, 0, flat(Color::white));
    quad->textures = {interface};

    // At half the design size the interface picture starts at its next level, two rows high, whose
    // upper row is the mean of red and green. The point at y = 0.75 lies in the uppermost quarter,
    // which is row 0 of the four and pure red at the finest level.
    Screen::setSize(Vector2Int(Screen::DesignSize / 2.0f));
    const Color32 mean = seenAt(0, 0.75f);
    EXPECT_NEAR(mean.r, 128, 1);
    EXPECT_NEAR(mean.g, 128, 1);
    // The same pixels without the interface flag keep their finest level on the same small screen.
    quad->textures = {makeRef<Texture>(pixels, TextureSettings{.filter = TextureFilter::Mipmapped})};
    EXPECT_EQ(seenAt(0, 0.75f), Red);

    quad->textures = {interface};
    Screen::setSize(Vector2Int(Screen::DesignSize));
    EXPECT_EQ(seenAt(0, 0.75f), Red);
}

// A packed picture goes to the card a band of rows at a time as its file is read, each band in its place.
TEST_F(RenderTest, APackedPictureReadOntoTheCardStandsUpright) {
    // Six stripes of 50 rows, no two neighbours alike, so that a band put in the wrong place or
    // turned over changes a colour below.
    const std::array<Color32, 6> stripes = {Red, Green, Blue, White, Black, Green};
    constexpr int stripe = 50;
    Bitmap pixels(256, stripe * int(stripes.size()));
    for (std::size_t index = 0; index < stripes.size(); ++index)
        pixels.paste(Bitmap(256, stripe, stripes[index]), {0, stripe * int(index)});
    const auto texture = textureFromFile(pixels.encodePng(), {.filter = TextureFilter::Nearest});
    ASSERT_TRUE(isPacked(*texture));
    addCamera();
    addQuad(Everywhere, 0, flat(Color::white))->textures = {texture};
    // Looks at the middle of each stripe, from the top down: y is 0.83 for the first and -0.83 for
    // the last.
    for (std::size_t index = 0; index < stripes.size(); ++index)
        EXPECT_EQ(seenAt(0, 1 - 2 * (float(index) + 0.5f) / float(stripes.size())), stripes[index]) << index;
}

// A packed picture's file is read again from the resources whenever its pixels are wanted, the first draw included.
TEST_F(RenderTest, APackedPictureWithASourceHoldsNoFile) {
    // Searched from here on by every test of this program, and named so that no other looks for its file.
    static const TemporaryFolder content;
    static const bool searched = (addContentFolder(content.path()), true);
    ASSERT_TRUE(searched);
    Bitmap pixels(512, 300, Blue);
    pixels.paste(Bitmap(256, 300, Red), {0, 0});
    writeFileAtomically(content.path() / "resources" / "packed_left_red.png", pixels.encodePng());

    addCamera();
    const auto texture = loadResource<Texture>("packed_left_red");
    ASSERT_TRUE(isPacked(*texture));
    // No packed bytes are held, neither before the first draw nor after it.
    EXPECT_EQ(packedBytes(*texture), 0U);
    addQuad(Everywhere, 0, flat(Color::white))->textures = {texture};
    EXPECT_EQ(seenAt(-0.5f, 0), Red);
    EXPECT_EQ(packedBytes(*texture), 0U);

    // New settings call for a new copy on the card, so the file must be read a second time.
    texture->setSettings({.filter = TextureFilter::Nearest});
    EXPECT_EQ(seenAt(-0.5f, 0), Red);
    EXPECT_EQ(seenAt(0.5f, 0), Blue);
    EXPECT_EQ(pixelsOf(*texture).pixel(0, 0), Red);
}

// One large enough to be unpacked ahead lets go of its file once its pixels are ready, before the card copies them.
TEST_F(RenderTest, APackedPictureUnpackedAheadLetsGoOfItsFileWhenItsPixelsAreReady) {
    static const TemporaryFolder content;
    static const bool searched = (addContentFolder(content.path()), true);
    ASSERT_TRUE(searched);
    Bitmap pixels(1024, 1024, Blue);
    pixels.paste(Bitmap(512, 1024, Red), {0, 0});
    writeFileAtomically(content.path() / "resources" / "packed_ahead_left_red.png", pixels.encodePng());

    // The mode belongs to the whole program. It is captured before the change and put back however
    // the test ends, also when an ASSERT returns early.
    const ScopeGuard restore([mode = workerMode()] { setWorkerMode(mode); });
    setWorkerMode(WorkerMode::FrameBoundary);
    const auto texture = loadResource<Texture>("packed_ahead_left_red");
    ASSERT_TRUE(isPacked(*texture));
    // In this mode the work is done within the call, so the pixels are ready when it returns, and
    // the file's bytes must be gone before anything is drawn.
    ASSERT_TRUE(unpackAhead(*texture));
    EXPECT_EQ(packedBytes(*texture), 0U);

    addCamera();
    addQuad(Everywhere, 0, flat(Color::white))->textures = {texture};
    EXPECT_EQ(seenAt(-0.5f, 0), Red);
    // Asks for a fresh copy after the file was let go, which the named resource makes possible.
    texture->setSettings({.filter = TextureFilter::Nearest});
    EXPECT_EQ(seenAt(0.5f, 0), Blue);
}

// What a closed screen showed leaves the card, and comes back from the picture's file when it is shown again.
TEST_F(RenderTest, APictureReleasedFromTheCardComesBackAtItsNextDraw) {
    Bitmap pixels(512, 300, Blue);
    pixels.paste(Bitmap(256, 300, Red), {0, 0});
    const auto texture = textureFromFile(pixels.encodePng(), {});
    addCamera();
    addQuad(Everywhere, 0, flat(Color::white))->textures = {texture};
    EXPECT_EQ(seenAt(-0.5f, 0), Red);
    // Makes sure there is a copy to release; otherwise the check after the release would prove
    // nothing.
    ASSERT_TRUE(GpuTexture::isCurrent(*texture));

    Rendering::release(*texture);
    EXPECT_FALSE(GpuTexture::isCurrent(*texture));
    EXPECT_EQ(seenAt(-0.5f, 0), Red);
    EXPECT_EQ(seenAt(0.5f, 0), Blue);

    // Only the card holds what was drawn into a target.
    const auto target = makeRef<RenderTarget>(Vector2Int(4, 4));
    GpuTexture::of(*target);
    // Releasing a target must do nothing, because its content could not be made again from a file.
    Rendering::release(*target);
    EXPECT_TRUE(GpuTexture::isCurrent(*target));
}

bool framesDraw = false;
// Registered for as long as the program runs, so it is called in other tests' frames too. It draws
// nothing until a test sets framesDraw.
const FrameSystem frameDrawing(FramePhase::Render, [] {
    if (framesDraw) Rendering::drawFrame();
});

// The memory that a let-go picture leaves goes back at the end of its frame, drawn or not: a drawn frame deletes it
// from the card as it begins to draw, and flinging a long list drawn at every frame kept a dozen megabytes of freed
// pages.
TEST_F(RenderTest, AFrameThatFreesAPictureOnTheCardGivesBackItsMemoryDrawnOrNot) {
    addCamera();
    const auto quad = addQuad(Everywhere, 0, flat(Color::white));
    {
        // Whichever call deletes a picture on the card says so, for the frame's end to learn.
        auto texture = textureFromFile(Bitmap(64, 64, Red).encodePng(), {});
        quad->textures = {texture};
        // Drawing is what puts the picture on the card; without it there would be nothing to free.
        ASSERT_EQ(seenAt(0, 0), Red);
        runFrames();
        // Asking also clears the note, so this drops what earlier work left and the answers below
        // concern this picture alone.
        GlObject::takePixelsFreed();
        // The quad and the local variable both hold the texture, and it is let go only when both
        // have dropped it.
        quad->textures.clear();
        texture = nullptr;
        GlObject::deleteDropped();
        EXPECT_TRUE(GlObject::takePixelsFreed()) << "deleting a picture on the card did not tell of its freed pixels";
        EXPECT_FALSE(GlObject::takePixelsFreed()) << "told twice";
    }
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        auto texture = textureFromFile(Bitmap(64, 64, Red).encodePng(), {});
        quad->textures = {texture};
        ASSERT_EQ(seenAt(0, 0), Red);
        runFrames();
        GlObject::takePixelsFreed();

        framesDraw = drawn;
        // Resets the flag at the end of each round, also when an assertion leaves the test early.
        const ScopeGuard stopDrawing([] { framesDraw = false; });
        quad->textures.clear();
        texture = nullptr;
        runFrames();
        // The frame's end must have taken the note itself, so nothing is left to take here. In the
        // round that is not drawn, it must also have deleted the picture without drawFrame's help.
        EXPECT_FALSE(GlObject::takePixelsFreed()) << "the frame's end left the freed pages to the allocator";
    }
}

TEST_F(RenderTest, APictureKeptOnTheCardSendsItsPiecesThereAndIsDrawnAnewForANewCopy) {
    addCamera();
    int redraws = 0;
    const auto texture =
        Texture::keptOnCard({2, 2}, PixelFormat::Rgba, {.filter = TextureFilter::Nearest}, [&](const Texture&) {
            ++redraws;
            // Differs from the pasted picture on purpose: its upper right pixel is blue where the
            // paste made it green, which tells a redrawn copy from the first one.
            Bitmap whole(2, 2, Blue);
            whole.setPixel(0, 0, Red);
            return whole;
        });
    // These three pastes cover all four pixels before there is a copy on the card, so they must be
    // kept until the first draw and applied in order.
    texture->paste(Bitmap(2, 1, Blue), {0, 1});
    texture->paste(Bitmap(1, 1, Red), {0, 0});
    texture->paste(Bitmap(1, 1, Green), {1, 0});
    addQuad(Everywhere, 0, flat(Color::white))->textures = {texture};
    EXPECT_EQ(seenAt(-0.5f, 0.5f), Red);
    EXPECT_EQ(seenAt(0.5f, 0.5f), Green);
    EXPECT_EQ(seenAt(-0.5f, -0.5f), Blue);

    texture->paste(Bitmap(1, 1, Green), {0, 1});
    EXPECT_EQ(seenAt(-0.5f, -0.5f), Green);
    // Pieces alone never call for the whole picture, and no pixels stay in memory.
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(texture->bitmap().empty());

    // The settings are the same as before, yet setting them makes a new copy, for which the
    // callback must supply the whole picture.
    texture->setSettings({.filter = TextureFilter::Nearest});
    EXPECT_EQ(seenAt(0.5f, 0.5f), Blue);
    EXPECT_EQ(redraws, 1);
}

TEST_F(RenderTest, ADisabledCameraDrawsIntoItsTextureWhenAsked) {
    const auto camera = addCamera();
    camera->disable();
    camera->backgroundColor = Color::clear;
    camera->targetTexture = makeRef<RenderTarget>(Vector2Int(8, 8));
    addQuad(TopHalf, 0, flat(Color::red.withAlpha(0.5f), "#pragma blend Alpha"));
    // A disabled camera takes no part in the frames, so only this call fills its target.
    camera->render();
    const Bitmap picture = camera->targetTexture->read();
    // Red stays 255 at half opacity: the colour is read back without being multiplied by it. Where
    // nothing was drawn the clear background remains.
    EXPECT_EQ(seenAt(picture, 0, 0.5f).r, 255);
    EXPECT_NEAR(seenAt(picture, 0, 0.5f).a, 128, 1);
    EXPECT_EQ(seenAt(picture, 0, -0.5f).a, 0);
}

TEST_F(RenderTest, AntiAliasingSoftensASlantedEdgeAtEveryScale) {
    const auto camera = addCamera();
    // The lower edge passes through the middle of the view and, at 15 degrees, crosses every
    // column. The quad is large enough that its other edges stay out of sight.
    addQuad({-3, 0, 6, 3}, 0, flat(Color::white))->node()->setEulerAngles({0, 0, 15});
    const auto greyPixels = [&](bool antiAliased, float scale) {
        camera->antiAliased = antiAliased;
        RenderSettings::current().renderScale = scale;
        const Bitmap picture = Rendering::captureScreen();
        EXPECT_EQ(seenAt(picture, 0, 0.8f), White);
        EXPECT_EQ(seenAt(picture, 0, -0.8f), Black);
        // A grey pixel has three bytes of middle level, while its opacity of 255 is not counted,
        // so dividing by 3 turns bytes into pixels.
        return std::ranges::count_if(picture.bytes(), [](int level) { return level > 20 && level < 235; }) / 3;
    };
    EXPECT_EQ(greyPixels(false, 1), 0);
    // At least a third of the 64 columns must have a softened pixel, that is, more than 21.
    for (const float scale : {1.0f, 0.75f}) EXPECT_GT(greyPixels(true, scale), Side / 3);
}

// A sky drawn behind everything, all blue.
auto blueSky() {
    return makeRef<Material>(makeRef<Shader>("sky", R"(
        #pragma depth LessEqual NoWrite
        #ifdef VERTEX
        void main() { gl_Position = fullScreenPosition(); }
        #else
        void main() { fragColor = vec4(0.0, 0.0, 1.0, 1.0); }
        #endif)"));
}

TEST_F(RenderTest, TheSkyFillsWhatNothingCoversAndALineCrossesIt) {
    addCamera();
    // The sky stays dormant until it is put under the quad's node, by which time it has its
    // material.
    const auto sky = Node::createDormant("Sky");
    sky->addComponent<Skybox>()->material = blueSky();
    sky->setParent(addQuad(LeftHalf, 0, flat(Color::red))->node());
    const auto line = Node::create("Line")->addComponent<LineRenderer>();
    line->materials = {flat(Color::green, "#pragma cull Off")};
    // The second and third points are the same, which makes a segment of no length and no
    // direction. The line must carry on past it, as the look at y = 0.3 checks.
    line->positions = {{0.5f, -1, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}};
    EXPECT_EQ(seenAt(-0.5f, 0), Red);
    EXPECT_EQ(seenAt(0.25f, 0), Blue);
    EXPECT_EQ(seenAt(0.5f, 0.3f), Green);
}

// A model of 1,600 triangles over an area, which lies at `nearZ` on its left edge and at `farZ` on its right.
Handle<MeshRenderer> addModel(Rect area, float nearZ, float farZ, Ref<Material> material) {
    constexpr int Columns = 40, Rows = 20;
    std::vector<ColoredVertex> corners;
    std::vector<std::uint32_t> indices;
    // One more point than cells each way: 41 by 21 corners for 40 by 20 cells of two triangles.
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            const Vector2 at(float(column) / Columns, float(row) / Rows);
            corners.push_back({{area.pointAt(at), nearZ + (farZ - nearZ) * at.x}, at});
        }
    }
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Corners are numbered along the rows, so the one above lies 41 further on. The
            // triangles then turn the same way as addQuad's.
            const auto corner = std::uint32_t(row * (Columns + 1) + column), above = corner + Columns + 1;
            indices.insert(indices.end(), {corner, above, above + 1, above + 1, corner + 1, corner});
        }
    }
    const auto model = Node::create("Model")->addComponent<MeshRenderer>();
    model->mesh = makeRef<Mesh>();
    model->mesh->setTriangles(corners, indices);
    // The depths go in as minimum and maximum, so nearZ must not exceed farZ.
    model->mesh->bounds = Bounds::fromMinMax({area.min(), nearZ}, {area.max(), farZ});
    model->materials = {std::move(material)};
    return model;
}

// A software renderer sets up a model of many triangles, or one over little of the view, after the sky: it still
// covers the sky and hides behind the red quad, which is drawn before the sky.
TEST_F(RenderTest, AModelOfManyTrianglesOrASmallOneCoversTheSkyAndHidesBehindWhatIsNearer) {
    // `hidden` is an x where the red quad, which reaches to -0.5, covers the model; `shown` is one
    // where the model stands alone before the sky. The small model spans -0.7 to -0.3 and fills 4
    // percent of the view.
    const struct {
        const char* name;
        bool small;
        float hidden, shown;
    } cases[] = {{"many triangles", false, -0.75f, 0}, {"small", true, -0.6f, -0.4f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // One root holds the case's camera, sky and quads, so that destroying it clears the scene
        // for the next case.
        const auto root = Node::create("Case");
        addCamera()->node()->setParent(root);
        const auto nearer = addQuad({-1, -1, 0.5f, 2}, 0, flat(Color::red));
        nearer->node()->setParent(root);
        const auto sky = Node::createDormant("Sky");
        sky->addComponent<Skybox>()->material = blueSky();
        sky->setParent(nearer->node());
        const auto model = each.small ? addQuad({-0.7f, -0.2f, 0.4f, 0.4f}, 1, flat(Color::green))
                                      : addModel({-1, -1, 1.5f, 2}, 1, 1, flat(Color::green));
        model->node()->setParent(root);

        const Bitmap picture = Rendering::captureScreen();
        EXPECT_EQ(seenAt(picture, each.hidden, 0), Red);
        EXPECT_EQ(seenAt(picture, each.shown, 0), Green);
        EXPECT_EQ(seenAt(picture, 0.75f, 0), Blue);
        root->destroy();
        runFrames();
    }
}

// Opaque draws, near to far: a model of many triangles over the whole view, perhaps a small quad over the right half,
// and a red wall behind. Where either of the first two comes out differently in another order, both stay in theirs.
TEST_F(RenderTest, AModelOfManyTrianglesKeepsItsPlaceWhereTheOrderShows) {
    // `seen` is the colour at (0.5, 0) when the model is drawn first. Blended, it mixes with the
    // black background and its depth then stops the wall: (0, 128, 0), where drawing it after the
    // wall would mix in red. Writing no colour, it still stops the wall and leaves black. In the
    // stencil case it must come before the quad marks the right half with 1.
    const struct {
        const char* name;
        std::string model;
        float alpha = 1, farZ = 0;
        std::optional<std::string> quad;
        Color32 seen;
    } cases[] = {
        {"blended",
         "#pragma queue Opaque\n#pragma blend Alpha\n#pragma depth LessEqual Write\n",
         0.5f,
         0,
         {},
         Color32(0, 128, 0, 255)},
        {"writing no depth", "#pragma depth LessEqual NoWrite\n", 1, 0, {}, Red},
        // Its right side lies behind the wall, which its centre is nearer than.
        {"drawn whatever the depth", "#pragma depth Always Write\n", 1, 4, {}, Red},
        {"writing no colour", "#pragma color NoWrite\n", 1, 0, {}, Black},
        {"drawn where the stencil is clear", "#pragma stencil 0 Equal Keep\n", 1, 0,
         "#pragma stencil 1 Always Replace\n", Green},
        {"under a quad drawn whatever the depth", "", 1, 0, "#pragma depth Always Write\n", White},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto root = Node::create("Case");
        const auto camera = addCamera();
        camera->backgroundColor = Color::black;
        camera->node()->setParent(root);
        // With farZ at 4, the model's depth is 3 at the point looked at, behind the wall at 2.5,
        // while its centre at 2 is nearer. It is thus sorted first and the wall covers it there.
        addModel(Everywhere, 0, each.farZ, flat(Color::green.withAlpha(each.alpha), each.model))
            ->node()
            ->setParent(root);
        if (each.quad) addQuad({0, -1, 1, 2}, 1, flat(Color::white, *each.quad))->node()->setParent(root);
        addQuad(Everywhere, 2.5f, flat(Color::red))->node()->setParent(root);

        const Color32 seen = seenAt(0.5f, 0);
        EXPECT_NEAR(seen.r, each.seen.r, 1);
        EXPECT_NEAR(seen.g, each.seen.g, 1);
        EXPECT_NEAR(seen.b, each.seen.b, 1);
        root->destroy();
        runFrames();
    }
}

// A plain 20 units long seen from 1 above it: its far edge lies 2.9 degrees under the horizon, which is 18 pixels down.
class SkyGroundTest : public RenderTest {
protected:
    // A view of 10 degrees over 64 rows gives 6.4 rows a degree, so 3 rows are about half a degree
    // and 13 about two. The last row looked at is some 4.4 degrees down, where the plain lies
    // about 13 units away.
    static constexpr int Horizon = Side / 2, UnderHalfADegree = Horizon + 3, UnderTwoDegrees = Horizon + 13,
                         OnThePlain = Side - 4;

    SkyGroundTest() {
        const auto camera = addCamera();
        camera->orthographic = false;
        camera->fieldOfView = 10;
        camera->node()->setPosition({0, 1, 0});
        camera->node()->lookAt({0, 1, 10});

        const auto plain = Node::create("Plain")->addComponent<MeshRenderer>();
        std::vector<ColoredVertex> corners;
        // The pairs are x and z, as the plain lies flat at height 0. Its near edge is below the
        // view, whose lowest ray meets the ground some 11 units out.
        for (const Vector2& corner : {Vector2(-50, 0.5f), Vector2(-50, 20), Vector2(50, 20), Vector2(50, 0.5f)})
            corners.push_back({{corner.x, 0, corner.y}, {}});
        plain->mesh = makeRef<Mesh>();
        plain->mesh->setTriangles(corners, std::array<std::uint32_t, 6>{0, 1, 2, 2, 3, 0});
        plain->mesh->bounds = Bounds::fromMinMax({-50, 0, 0.5f}, {50, 0, 20});
        plain->materials = {flat(Color::red, "#pragma cull Off")};

        const Handle<Node> sky = Node::create("Sky");
        // Inactive from the start, so that a test can choose the ground before the sky takes
        // effect.
        sky->setActive(false);
        _sky = sky->addComponent<Skybox>();
        _sky->material = blueSky();
    }

    Bitmap drawnWith(std::optional<SkyGround> ground) {
        // The ground is set while the sky is inactive, and the activation then brings it into the
        // render settings. A test that draws twice must deactivate the sky in between.
        _sky->ground = ground;
        _sky->node()->setActive(true);
        return Rendering::captureScreen();
    }

    Handle<Skybox> _sky;
};

TEST_F(SkyGroundTest, TheSkyIsLeftOutFarEnoughUnderTheHorizon) {
    const Bitmap picture = drawnWith(SkyGround{.level = 0, .hiddenBelow = 1});
    EXPECT_EQ(picture.pixel(Side / 2, Horizon - 4), Blue);
    EXPECT_EQ(picture.pixel(Side / 2, UnderHalfADegree), Blue);
    // Two degrees down is past the limit of one, but the plain begins only at 2.9. Nothing covers
    // the gap, which makes the missing sky visible.
    EXPECT_NE(picture.pixel(Side / 2, UnderTwoDegrees), Blue);
    EXPECT_EQ(picture.pixel(Side / 2, OnThePlain), Red);
}

TEST_F(SkyGroundTest, AGroundThatCoversWhereTheSkyIsLeftOutChangesNoPixel) {
    // The reference, drawn without a ground, with sky right down to the plain's far edge.
    const Bitmap whole = drawnWith({});
    EXPECT_EQ(whole.pixel(Side / 2, UnderTwoDegrees), Blue);
    EXPECT_FALSE(RenderSettings::current().skyGround);
    _sky->node()->setActive(false);
    const Bitmap kept = drawnWith(SkyGround{.level = 0, .hiddenBelow = 5});
    // Makes sure the limit was in force; equal pictures would otherwise prove nothing. At 5
    // degrees it lies below the plain's far edge, so the sky left out is hidden anyway.
    ASSERT_EQ(RenderSettings::current().skyGround->hiddenBelow, 5);
    EXPECT_TRUE(std::ranges::equal(kept.bytes(), whole.bytes()));
}

TEST_F(SkyGroundTest, AnEyeBelowTheGroundSeesTheWholeSky) {
    // The eye is at height 1 and the ground at 2, so the limit of one degree must not apply: the
    // row that lost its sky in the first test keeps it here.
    const Bitmap picture = drawnWith(SkyGround{.level = 2, .hiddenBelow = 1});
    EXPECT_EQ(picture.pixel(Side / 2, UnderTwoDegrees), Blue);
}

TEST_F(RenderTest, AShaderThatDoesNotCompileIsReportedOnceAndLeftOut) {
    addCamera();
    addQuad(Everywhere, 0, makeRef<Material>(makeRef<Shader>("broken.glsl", "\n\nvoid main() { nonsense; }")));
    // Two frames are drawn with the broken shader, and only one error may come of them.
    EXPECT_EQ(seenAt(0, 0), Black);
    EXPECT_EQ(seenAt(0, 0), Black);
    const auto errors = takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The bad line is the third of the text given, after two empty ones, so whatever the engine
    // puts before the source must not shift the number.
    EXPECT_THAT(errors[0].message(), testing::AllOf(HasSubstr("broken.glsl"), HasSubstr("0:3")));
}

TEST_F(RenderTest, ScreenPositionsMatchWhatIsDrawn) {
    const auto camera = addCamera();
    camera->orthographic = false;
    camera->node()->setPosition({2, 1, -4});
    camera->node()->lookAt({0, 0, 0});
    addQuad({0.8f, 0.8f, 0.6f, 0.6f}, 1, flat(Color::red));

    const Vector3 point(1.1f, 1.1f, 1), onScreen = camera->worldToScreen(point);
    // Screen positions count y from the bottom and a bitmap's rows from the top, hence the turn.
    // The point is the centre of the quad: 0.8 + 0.6 / 2 = 1.1.
    EXPECT_EQ(Rendering::captureScreen().pixel(int(onScreen.x), Side - 1 - int(onScreen.y)), Red);
    EXPECT_LT(glm::distance(camera->screenToWorld(onScreen), point), 1e-4f);
    // Twice the camera's own position, seen from a camera that looks at the origin, lies straight
    // behind it, and its depth must come out negative.
    EXPECT_LT(camera->worldToScreen({4, 2, -8}).z, 0);
}

TEST(Shader, ReadsPassesDefaultsAndIncludes) {
    const Shader shader("a.glsl", R"(
        #pragma cull Off
        #include "b.glsl"
        #include "b.glsl"
        #pragma pass Main
        #pragma blend Additive
        #pragma pass Outline
        #pragma depth Greater NoWrite)",
                        [](const std::string&) { return "uniform vec3 _Wind = vec3(1.0, -2.5, 3.0); // a breeze"; });
    ASSERT_EQ(shader.passes().size(), 2u);
    // Nothing names a queue here: the additive blending of the first pass makes the shader
    // transparent and also turns off its depth writing.
    EXPECT_EQ(shader.queue(), RenderQueue::Transparent);
    EXPECT_FALSE(shader.passes()[0].state.depth.write);
    // What stands before the first pass holds for both of them, while Main's blending does not
    // carry over to Outline.
    EXPECT_EQ(shader.passes()[1].state.cull, CullMode::Off);
    EXPECT_EQ(shader.passes()[1].state.blend, BlendMode::Off);
    // The missing fourth component is filled with 1, and the comment after the declaration is not
    // read as part of the value.
    EXPECT_EQ(shader.defaults().getVector("_Wind"), Vector4(1, -2.5f, 3, 1));
    // The file itself and b.glsl, which is counted once though included twice.
    EXPECT_EQ(shader.files().size(), 2u);

    for (const char* text : {"\n#pragma blend Sideways", "\n#pragma depth", "\nuniform float _A = sin(1.0);"})
        EXPECT_THAT([&] { Shader("bad.glsl", text); }, testing::ThrowsMessage<InvalidShader>(HasSubstr("bad.glsl:2")));
}

TEST(Material, IsReadFromItsShortForms) {
    const auto material = fromJsonText<Ref<Material>>(
        R"({"keywords": ["FOAM"], "properties": {"_Deep": "#ff0000", "_Speed": 2, "_Wind": [1, 3]}})");
    EXPECT_TRUE(material->keywords.contains("FOAM"));
    EXPECT_EQ(material->properties.getColor("_Deep"), Color::red);
    EXPECT_EQ(material->properties.getFloat("_Speed"), 2);
    // Two numbers are enough for a vector; y is the second of them.
    EXPECT_EQ(material->properties.getVector("_Wind")->y, 3);

    // Layers may be given by name or number. "UI" is layer 5, so leaving out 5 and 3 clears the
    // bits 0b101000.
    EXPECT_EQ(fromJsonText<LayerMask>(R"({"except": ["UI", 3]})").bits, ~0b101000u);
    EXPECT_THROW(fromJsonText<LayerMask>(R"(["Nowhere"])"), JsonError);
}

} // namespace
} // namespace tidelark
