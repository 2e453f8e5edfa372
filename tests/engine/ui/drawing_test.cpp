/*
 * Checks what interface graphics put on the screen, partly from their meshes and partly from
 * captured pictures. Mesh tests measure triangle areas or count the draw calls left after
 * batching, while picture tests compare pixels, either between two captures or against the
 * brightness a fade should give.
 */
#include "engine/render/material.h"
#include "engine/render/rendering.h"
#include "engine/text/label.h"
#include "engine/ui/drawing/batcher.h"
#include "engine/ui/graphics/image.h"
#include "tests/engine/ui/ui_test.h"

namespace tidelark {
namespace {

using DrawingTest = UiTest;

// Adds half the length of each triangle's cross product. Winding does not matter, but overlapping
// triangles count twice, so a mesh that covers a spot twice is caught as well.
float areaOf(const UiMesh& mesh) {
    float area = 0;
    for (std::size_t part = 0; part < mesh.parts().size(); ++part) {
        const auto indices = mesh.indicesOf(part);
        for (std::size_t at = 0; at < indices.size(); at += 3) {
            const auto corner = [&](int index) { return mesh.vertices[indices[at + index]].position; };
            area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
    }
    return area;
}

TEST_F(DrawingTest, AFilledImageCoversItsShareOfTheRectangle) {
    show("{name: Bar, size: 200, Image: }");
    const auto image = get<Image>("Bar");
    const auto sliced = makeRef<Sprite>(makeRef<Texture>(Bitmap(32, 32, Color::white)));
    // Borders split the picture into nine pieces, so a fill edge has to cut through several of
    // them.
    sliced->border = {8, 8, 8, 8};
    for (const Ref<Sprite>& sprite : {Ref<Sprite>(), sliced}) {
        image->setSprite(sprite);
        for (const FillFrom from : {FillFrom::Left, FillFrom::Top, FillFrom::Clockwise, FillFrom::CounterClockwise}) {
            image->setFillFrom(from);
            // A sweep around the centre of a square covers exactly its share of the area at each
            // eighth of a turn. The whole is 200 * 200 = 40000, so 0.125 must cover 5000.
            for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
                image->setFillAmount(amount);
                EXPECT_NEAR(areaOf(image->mesh()), 40000 * amount, 1) << int(from) << " " << amount;
            }
        }
    }
}

// The atlas keeps its fields only on the card, and draws them all again for a card that needs them anew.
TEST_F(DrawingTest, TextLooksTheSameWhereTheCardNeedsItsGlyphsAnew) {
    show("{name: Words, size: [900, 300], Label: {text: Heron Lake <b>Gull</b>, fontSize: 90, outline: 0.1}}");
    const Bitmap before = Rendering::captureScreen();
    const auto& parts = get<Label>("Words")->mesh().parts();
    ASSERT_FALSE(parts.empty());
    const Ref<Texture> page = parts.front().texture;
    // Without a page that lives only on the card, the comparison below would prove nothing.
    ASSERT_TRUE(page && page->isKeptOnCard());

    // The same settings change nothing in the look, but setting them makes the card need the
    // page's content again.
    page->setSettings(page->settings());
    const Bitmap after = Rendering::captureScreen();
    EXPECT_TRUE(std::ranges::equal(after.bytes(), before.bytes()));
}

TEST_F(DrawingTest, MeshesShareADrawCallUnlessSomethingLiesBetweenThem) {
    Material material(makeRef<Shader>("test", "#pragma blend Alpha\n"));
    const Ref<Texture> pictures = makeRef<Texture>(), glyphs = makeRef<Texture>();
    // Counts the draws that remain for quads of 10 by 10, added in order and clipped to an area of
    // 100 by 100.
    const auto drawCalls = [&](std::vector<std::pair<Ref<Texture>, float>> quads) {
        Batcher batcher;
        for (const auto& [texture, y] : quads) {
            UiMesh mesh;
            mesh.useTexture(texture);
            mesh.addQuad({0, y, 10, 10}, {}, Color::white);
            batcher.add(mesh, Matrix4(1), Color::white, {.material = &material}, {0, 0, 100, 100});
        }
        DrawList list;
        batcher.submit({}, list);
        return list.transparent().size();
    };
    // The second picture touches no glyphs drawn before it, so it can join the first picture, and
    // its glyphs join the other glyphs.
    EXPECT_EQ(drawCalls({{pictures, 0}, {glyphs, 0}, {pictures, 20}, {glyphs, 20}}), 2u);
    // At 5 the picture overlaps the glyphs from 0 to 10 and must be drawn after them, which needs
    // a third call.
    EXPECT_EQ(drawCalls({{pictures, 0}, {glyphs, 0}, {pictures, 5}}), 3u);
    // The glyphs lie outside the clip area and cost no draw.
    EXPECT_EQ(drawCalls({{pictures, 0}, {glyphs, 500}}), 1u);
}

TEST_F(DrawingTest, AClipFadesInFromTheEdgesItIsGivenAndCutsTheOthersSharply) {
    show("{name: List, size: 1000, Clip: {fade: {top: 400}}, children: [{anchor: fill, Image: }]}");
    const Bitmap picture = Rendering::captureScreen();
    const Rect area = get("List")->screenRect();
    const auto seenBelowTop = [&](float depth) {
        // Screen rectangles count y upwards and bitmap rows downwards, hence the flip.
        return int(picture.pixel(int(area.center().x), int(float(picture.height()) - area.yMax() + depth)).r);
    };
    // The brightness grows over 400: about 1 at a depth of 2 and about half of 255 at 200. The
    // bottom and left edges have no fade and are full almost at once.
    EXPECT_LT(seenBelowTop(2), 8);
    EXPECT_NEAR(seenBelowTop(200), 128, 12);
    EXPECT_EQ(seenBelowTop(500), 255);
    EXPECT_EQ(seenBelowTop(998), 255);
    EXPECT_EQ(int(picture.pixel(int(area.x) + 1, int(float(picture.height()) - area.center().y)).r), 255);
}

} // namespace
} // namespace tidelark
