// The fixture of tests that look at pixels: a small screen, and a camera that shows x and y from -1 to 1.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "tests/support/engine_test.h"

namespace tidelark {

// GoogleTest finds this by its name and argument type, and so prints a failed comparison as a
// colour rather than as raw bytes.
inline void PrintTo(Color32 color, std::ostream* out) {
    *out << toHtmlColor(color);
}

class RenderTest : public EngineTest {
protected:
    // The view is 2 units wide, so a unit of the world covers 32 pixels.
    static constexpr int Side = 64;
    static constexpr Color32 Black = Color::black, White = Color::white, Red = Color::red, Green = Color::green,
                             Blue = Color::blue;

    RenderTest() { Screen::setSize({Side, Side}); }
    // The screen's size is shared by the whole program, so it goes back for the tests that follow.
    ~RenderTest() override { Screen::setSize(Screen::DefaultSize); }

    static Handle<Camera> addCamera(CameraType type = CameraType::Base) {
        const auto camera = Node::create("Camera")->addComponent<Camera>();
        camera->node()->setPosition({0, 0, -5});
        camera->type = type;
        camera->orthographic = true;
        camera->orthographicSize = 1;
        return camera;
    }

    // The directives come before the shader's source. _Color is white until a property sets it,
    // and the keyword SWAPPED exchanges red and blue.
    static Ref<Material> flat(Color color, const std::string& directives = {}) {
        const auto material = makeRef<Material>(makeRef<Shader>("flat", directives + R"(
            uniform sampler2D _MainTex;
            uniform vec4 _Color = vec4(1.0);
            varying vec2 vUv;
            #ifdef VERTEX
            void main() { vUv = aUv; gl_Position = toClip(toWorld(aPosition)); }
            #elif defined(SWAPPED)
            void main() { fragColor = _Color.bgra; }
            #else
            void main() { fragColor = _Color * texture(_MainTex, vUv); }
            #endif)"));
        material->properties.setColor("_Color", color);
        return material;
    }

    // The corners run clockwise as the camera sees them, from the lower left. The bounds are set
    // by hand and must enclose the quad, since what lies out of view is not drawn.
    static Handle<MeshRenderer> addQuad(Rect area, float z, Ref<Material> material) {
        std::vector<ColoredVertex> corners;
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
            corners.push_back({{area.pointAt(corner), z}, corner});
        const auto quad = Node::create("Quad")->addComponent<MeshRenderer>();
        quad->mesh = makeRef<Mesh>();
        quad->mesh->setTriangles(corners, std::array<std::uint32_t, 6>{0, 1, 2, 2, 3, 0});
        quad->mesh->bounds = Bounds::fromMinMax({area.min(), z}, {area.max(), z});
        quad->materials = {std::move(material)};
        return quad;
    }

    /// The pixel over a point of the world.
    static Color32 seenAt(const Bitmap& picture, float x, float y) {
        // Rows count from the top, so y is turned over: (-0.5, 0.5) is column 16, row 16 of 64. A
        // coordinate of exactly 1 on the right or -1 at the bottom would fall one pixel outside.
        return picture.pixel(int((x + 1) / 2 * float(picture.width())), int((1 - y) / 2 * float(picture.height())));
    }
    // Draws a new frame at each call; pass a captured picture to look at several points of one
    // frame.
    static Color32 seenAt(float x, float y) { return seenAt(Rendering::captureScreen(), x, y); }

    static constexpr Rect Everywhere{-1, -1, 2, 2}, LeftHalf{-1, -1, 1, 2}, TopHalf{-1, 0, 2, 1};
};

} // namespace tidelark
