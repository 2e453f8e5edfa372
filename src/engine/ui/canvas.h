// The top of a tree of interface rectangles. Disabling a canvas hides the tree and keeps it from being touched.
//
// A screen canvas is at least as large as the design, and grows along one axis to the shape of the screen. It keeps
// its place and scale and aims its camera at itself, so a world unit is a design pixel on every screen. Without a
// camera it is drawn over everything. A canvas inside another one matters only for hiding and for `overrideSorting`.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_component.h"

#include <memory>
#include <span>

namespace tidelark {

class Camera;
class CanvasPainter;

enum class CanvasMode { Screen, World };

class Canvas : public UiComponent, private DrawSource {
public:
    static inline const Vector2 designSize = Screen::DesignSize;

    Canvas();
    ~Canvas() override;

    /// The enabled canvases, in the order they were enabled.
    static std::span<const Handle<Canvas>> all();
    /// Whether a canvas on this rectangle hides its tree from the canvas around it, or draws the tree itself.
    static bool cutsOff(const RectTransform& rect);

    CanvasMode mode = CanvasMode::Screen;
    /// A world canvas is drawn by every camera that sees its layer, and touched through this one or the main one.
    Handle<Camera> camera;
    /// Higher is in front, among the canvases of one camera.
    int sortingOrder = 0;
    /// Inside another canvas: be drawn and touched by `sortingOrder`, free of the clips and masks above.
    bool overrideSorting = false;

    /// The outermost canvas, which decides the camera and the scale.
    Handle<Canvas> root() const;
    bool isRoot() const { return !enclosing(); }
    /// Whether it is drawn apart from the canvas around it.
    bool sortsItself() const { return overrideSorting || isRoot(); }
    /// Whether it and every canvas around it are enabled.
    bool isShown() const;
    /// The camera that the root is seen through; empty for a screen canvas that has none.
    Handle<Camera> viewCamera() const;
    /// Screen pixels for each design pixel.
    float scaleFactor() const;

    /// A point in the plane of the root canvas; empty when the ray misses it.
    std::optional<Vector3> screenToWorld(Vector2 screenPoint) const;
    Vector2 worldToScreen(Vector3 worldPoint) const;

    /// Follows the size of the screen. Layout calls it in every frame.
    void fitScreen();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void submit(DrawList& list) override;
    bool isDrawnIn(const DrawList& list) const;
    const Canvas* enclosing() const;
    Vector2 pixelSize() const;
    void aimCamera(float height) const;

    std::unique_ptr<CanvasPainter> _painter;
};

} // namespace tidelark
