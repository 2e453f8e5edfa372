/*
 * Places a tree of interface rectangles on the screen or in the world, converts points between the
 * two, and passes the tree to a painter for drawing. A canvas in Screen mode below another one
 * takes its camera, size and scale from the outermost, which `root` finds through `enclosing`.
 * `pixelSize` and `scaleFactor` build on that, and fitting, point conversion and `submit` build on
 * them in turn. Enabling and disabling keep a list of canvases for each thread.
 */
#include "engine/ui/canvas.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/drawing/canvas_painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tidelark {

DESCRIBE_ENUM(CanvasMode, Screen, World);

DESCRIBE(Canvas, UiComponent) {
    FIELDS(mode, camera, sortingOrder, overrideSorting);
    METHOD_AS("setSortingOrder", [](Canvas& canvas, int order) { canvas.sortingOrder = order; });
    METHOD_AS("setOverrideSorting", [](Canvas& canvas, bool value) { canvas.overrideSorting = value; });
}

namespace {

/// How far models and particles may stand in front of a screen canvas or behind it.
constexpr float depthRange = 2000;

thread_local std::vector<Handle<Canvas>> enabledCanvases;

/// The canvas on `node` or nearest above it. In an active tree each canvas is entered in its rectangle's parts, by the
/// rectangle or else by itself as either is created, which spares a look at every component above: hit tests and
/// screen points ask for it many times a frame.
const Canvas* nearestCanvas(const Node& node) {
    // Without an active tree the entry in the parts cannot be relied on, so the components are
    // searched.
    if (!node.activeInHierarchy()) return node.getComponentInParent<Canvas>().get();
    for (const Node* at = &node; at; at = at->parentPointer())
        if (const RectTransform* const rect = RectTransform::of(*at); rect && rect->parts.canvas)
            return rect->parts.canvas.get();
    return nullptr;
}

} // namespace

Canvas::Canvas() = default;
// Defined where CanvasPainter is a complete type, as deleting `_painter` requires.
Canvas::~Canvas() = default;

std::span<const Handle<Canvas>> Canvas::all() {
    // The span points into the list itself, so it must not be held while canvases are enabled or
    // disabled.
    return enabledCanvases;
}

bool Canvas::cutsOff(const RectTransform& rect) {
    const Canvas* const canvas = rect.parts.canvas.get();
    return canvas && (!canvas->enabled() || canvas->overrideSorting || canvas->mode == CanvasMode::World);
}

const Canvas* Canvas::enclosing() const {
    const Node* const parent = node()->parentPointer();
    // A World canvas has no enclosing one even when it lies below another, which makes it its own
    // root. The search starts at the parent so that it does not find this canvas.
    return parent && mode == CanvasMode::Screen ? nearestCanvas(*parent) : nullptr;
}

Handle<Canvas> Canvas::root() const {
    const Canvas* const outer = enclosing();
    return outer ? outer->root() : Handle(const_cast<Canvas*>(this));
}

bool Canvas::isShown() const {
    const Canvas* const outer = enclosing();
    // One disabled canvas on the way up hides all those inside it.
    return isActiveAndEnabled() && (!outer || outer->isShown());
}

Handle<Camera> Canvas::viewCamera() const {
    const auto top = root();
    // Null for a Screen canvas without a camera, which is then measured by the screen itself. A
    // World canvas falls back to the main camera.
    return top->camera || top->mode == CanvasMode::Screen ? top->camera : Camera::main();
}

Vector2 Canvas::pixelSize() const {
    const auto viewer = viewCamera();
    return viewer ? viewer->pixelSize() : Screen::size();
}

float Canvas::scaleFactor() const {
    const Vector2 scale = pixelSize() / designSize;
    // The smaller ratio lets the whole design fit. For a design of 1000 by 500 on 2000 by 1500
    // pixels the ratios are 2 and 3, so the scale is 2 and `fitScreen` makes the canvas 1000 by
    // 750.
    return std::min(scale.x, scale.y);
}

std::optional<Vector3> Canvas::screenToWorld(Vector2 screenPoint) const {
    const auto top = root();
    const Vector3 origin = top->node()->position();
    // The canvas position is the middle of the screen. On 800 by 600 pixels at scale 2, the point
    // (600, 300) lies (100, 0) from it.
    if (top->mode == CanvasMode::Screen) return origin + Vector3((screenPoint - pixelSize() / 2.0f) / scaleFactor(), 0);

    const auto viewer = viewCamera();
    if (!viewer) return std::nullopt;
    const Ray ray = viewer->screenToRay(screenPoint);
    const Vector3 normal = top->node()->forward();
    const float distance = glm::dot(origin - ray.origin, normal) / glm::dot(ray.direction, normal);
    // A ray parallel to the canvas divides by zero and is not finite; a negative distance means
    // the canvas lies behind the ray.
    return std::isfinite(distance) && distance >= 0 ? std::optional(ray.pointAt(distance)) : std::nullopt;
}

Vector2 Canvas::worldToScreen(Vector3 worldPoint) const {
    const auto top = root();
    if (top->mode == CanvasMode::Screen)
        return Vector2(worldPoint - top->node()->position()) * scaleFactor() + pixelSize() / 2.0f;
    const auto viewer = viewCamera();
    return viewer ? viewer->worldToScreen(worldPoint) : worldPoint;
}

void Canvas::fitScreen() {
    if (mode != CanvasMode::Screen || !isRoot()) return;
    const Vector2 size = pixelSize() / scaleFactor();
    rectTransform()->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rectTransform()->setSize(size);
    if (camera) aimCamera(size.y);
}

void Canvas::aimCamera(float height) const {
    // A camera that carries the canvas cannot step back from it, so it looks both ways.
    const bool carries = node()->isDescendantOf(camera->node());
    // Clip planes on both sides of the camera work only without perspective.
    if (carries) camera->orthographic = true;
    // For a perspective camera this is where its view is exactly as high as the canvas: a height
    // of 1000 at 90 degrees gives 500.
    const float distance =
        camera->orthographic ? depthRange : height / 2 / std::tan(toRadians(camera->fieldOfView / 2));
    camera->orthographicSize = height / 2;
    // The near plane must stay in front of a camera that stands apart. At a distance of 500 the
    // range would begin at -1500, so 5 is used.
    camera->nearClip = carries ? -depthRange : std::max(distance - depthRange, distance / 100);
    camera->farClip = carries ? depthRange : distance + depthRange;

    const Vector3 position = node()->position() - Vector3(0, 0, distance);
    // Moving a camera that carries the canvas would move the canvas along with it.
    if (!carries && camera->node()->position() != position) camera->node()->setPosition(position);
}

void Canvas::onCreate() {
    rectTransform()->parts.canvas = this;
    fitScreen();
}

void Canvas::onEnable() {
    rectTransform()->parts.canvas = this;
    enabledCanvases.emplace_back(this);
    setDrawn(true);
    fitScreen();
}

void Canvas::onDisable() {
    // The entry in the rectangle's parts stays, and `cutsOff` needs it to recognise a disabled
    // canvas.
    std::erase(enabledCanvases, Handle(this));
    setDrawn(false);
}

bool Canvas::isDrawnIn(const DrawList& list) const {
    const auto top = root();
    if (top->mode == CanvasMode::World) return list.showsLayer(top->node()->layer);
    // A canvas without a camera matches the list that has none, as both are null.
    return list.camera() == top->camera.get();
}

void Canvas::submit(DrawList& list) {
    // A nested canvas that does not sort itself is not painted from here.
    if (!isDrawnIn(list) || !sortsItself() || !isShown()) return;
    const auto top = root();
    const Vector3 origin = top->node()->position();

    CanvasPainter::Placement placement;
    if (top->mode == CanvasMode::World) {
        placement.item.transform = top->node()->localToWorld();
        placement.worldToCanvas = top->node()->worldToLocal();
        placement.item.distance = list.view().depthOf(origin);
    } else {
        placement.worldToCanvas = glm::translate(Matrix4(1), -origin);
        // In canvas units around the middle: 2000 by 1500 pixels at scale 2 give 1000 by 750,
        // starting at (-500, -375).
        placement.visible = Rect::fromMinSize(-pixelSize() / scaleFactor() / 2.0f, pixelSize() / scaleFactor());
        placement.item.distance = list.camera() ? list.view().depthOf(origin) : 0;
        // Without a camera the list is drawn in pixels, so points are scaled, flattened to depth 0
        // and moved to the middle of the screen. With the numbers above, (100, 0) lands on (1200,
        // 750).
        placement.item.transform = list.camera() ? glm::translate(Matrix4(1), origin)
                                                 : glm::scale(glm::translate(Matrix4(1), {pixelSize() / 2.0f, 0}),
                                                              {scaleFactor(), scaleFactor(), 0});
    }
    placement.item.layer = top->node()->layer;
    // The placement comes from the root, but the order is this canvas's own.
    placement.item.sortingOrder = sortingOrder;

    // Made at the first drawing and kept for the later ones.
    if (!_painter) _painter = std::make_unique<CanvasPainter>();
    _painter->paint(*rectTransform(), placement, list);
}

} // namespace tidelark
