/*
 * Answers what is drawn and what a finger would reach. Visibility combines a node's activity, its
 * canvas, fading, scale and the part of its rectangle that clips and the screen leave exposed.
 * Touching builds on that exposed part: a few spots in it are hit-tested, and a spot counts if the
 * hit leads to the node and nothing there is disabled. The reason for a failed aim is worked out
 * only after that search has found no spot.
 */
#include "tools/drive/sight.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/strings/strings.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/clip.h"
#include "engine/ui/pointer/handlers.h"
#include "engine/ui/pointer/hit_test.h"
#include "tools/drive/node_query.h"

namespace tidelark {
namespace {

// Anything at or below this counts as faded out, both for a label's own alpha and for that of its
// canvas groups.
constexpr float faintestAlpha = 0.05f;

// A canvas without a view camera needs none to be drawn; one that has a camera is drawn only while
// that camera is active and enabled.
bool isDrawn(const Canvas& canvas) {
    const Handle<Camera> camera = canvas.viewCamera();
    return canvas.isShown() && (!camera || camera->isActiveAndEnabled());
}

/// Half a pixel in from each edge: a bare container has no size and still counts; a neighbour that only touches a
/// clip's edge does not.
Rect innerArea(const RectTransform& rect) {
    // An edge from 10 to 110 shrinks to 10.5 to 109.5. With no size at 50, the limits around the
    // centre win and give 49.5 to 50.5, so the area is not empty.
    const Rect own = rect.screenRect();
    return Rect::fromMinMax(glm::min(own.min() + 0.5f, own.center() - 0.5f),
                            glm::max(own.max() - 0.5f, own.center() + 0.5f));
}

/// The part of the rectangle that is on the screen and inside every clip.
Rect exposedArea(const RectTransform& rect) {
    Rect area = innerArea(rect).intersection(Rect::fromMinSize({}, Screen::size()));
    // Starts at the parent, so a node's own clip or mask does not cut the node itself. Disabled
    // ones cut nothing.
    for (Handle<RectTransform> above = rect.parent(); above; above = above->parent())
        if (ifEnabled(above->parts.clip) || ifEnabled(above->parts.mask)) area = area.intersection(above->screenRect());
    return area;
}

// Looks at the node's own control only; a node without one is not disabled.
bool isDisabled(const Node& node) {
    const Handle<Control> control = node.getComponent<Control>();
    return control && !control->isInteractable();
}

/// Whether a touch that lands on `hit` is one on `node`, or on the control that `node` is a part of.
bool reaches(const Handle<Node>& hit, const Handle<Node>& node) {
    // A node that takes presses itself needs the press to resolve to it, so a button nested inside
    // it does not count. Any other node is reached by a hit below it, by a hit on the control it
    // belongs to, as with a caption on a button, or by a hit on something around it that leads to
    // a drag handler, as with a row in a scrolled list.
    const Handle<Node> control = pressTargetOf(node);
    if (control == node) return pressTargetOf(hit) == node;
    return hit->isDescendantOf(node) || (control && pressTargetOf(hit) == control) ||
           (node->isDescendantOf(hit) && nearestWith<DragHandler>(hit));
}

// Both are checked because the press may go to a control other than the node, such as the button
// around a label.
bool isDisabledFor(const Handle<Node>& hit, const Node& node) {
    const Handle<Node> control = pressTargetOf(hit);
    return isDisabled(node) || (control && isDisabled(*control));
}

// Meant for a point where pointToTouch has already refused the node. If the front hit does reach
// it, being disabled is the reason left; otherwise the front hit is what covers it. With no hits
// at all, none_of is true, so front() is not called on an empty list.
std::string obstacleAt(Vector2 point, const Handle<Node>& node) {
    const std::vector<Handle<Node>> hits = hitTestAll(point);
    if (std::ranges::none_of(hits, [&](const auto& hit) { return reaches(hit, node); })) return "takes no touches";
    return reaches(hits.front(), node) ? "is disabled" : "is covered by " + fullPath(*hits.front());
}

bool isReadable(const Handle<Label>& label) {
    return label->enabled() && label->alpha() > faintestAlpha && !label->text().empty() && isVisible(*label->node());
}

} // namespace

std::optional<Rect> screenRectOf(const Node& node) {
    const RectTransform* rect = RectTransform::of(node);
    return rect ? std::optional(rect->screenRect()) : std::nullopt;
}

bool isVisible(const Node& node) {
    const RectTransform* rect = RectTransform::of(node);
    // A node outside the interface has no canvas or clip to ask, so being active is enough.
    if (!rect || !node.activeInHierarchy()) return node.activeInHierarchy();
    const Handle<Canvas> canvas = rect->canvas();
    return canvas && isDrawn(*canvas) && CanvasGroup::Effect::on(node).alpha > faintestAlpha &&
           node.worldScale().x != 0 && node.worldScale().y != 0 && !exposedArea(*rect).isEmpty();
}

// Compares with the inner area, not the full rectangle, so a node that sticks out by less than
// half a pixel still counts as whole.
bool isWhole(const Node& node) {
    const RectTransform* rect = RectTransform::of(node);
    return rect && isVisible(node) && exposedArea(*rect) == innerArea(*rect);
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Handle<Label>& label : findComponents<Label>())
        if (isReadable(label)) texts.push_back(label->plainText());
    return texts;
}

std::vector<Handle<Node>> findLabels(const std::string& text) {
    const std::string wanted = toUpper(text);
    std::vector<Handle<Node>> whole;
    std::vector<Handle<Node>> partial;
    for (const Handle<Label>& label : findComponents<Label>()) {
        if (!isReadable(label)) continue;
        const std::string said = toUpper(label->plainText());
        // Both sides are in upper case, so Play finds PLAY, and lists it before PLAY AGAIN.
        if (containsText(said, wanted)) (said == wanted ? whole : partial).push_back(label->node());
    }
    whole.insert(whole.end(), partial.begin(), partial.end());
    return whole;
}

std::optional<Vector2> pointToTouch(const Handle<Node>& node) {
    return pointToTouch(node, HitTester());
}

std::optional<Vector2> pointToTouch(const Handle<Node>& node, const HitTester& tester) {
    // The middle first; a backdrop or a badged button is free only nearer its edges.
    static const Vector2 spots[] = {{0.5f, 0.5f},  {0.5f, 0.25f}, {0.5f, 0.75f},
                                    {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.04f}};

    const RectTransform* rect = RectTransform::of(*node);
    // A node outside the interface gets an empty area, and so no point.
    const Rect area = rect ? exposedArea(*rect) : Rect();
    if (area.isEmpty()) return std::nullopt;
    // The spots are fractions of the exposed area, not of the whole rectangle, so a half-scrolled
    // row is tried in the half that shows.
    for (const Vector2& spot : spots) {
        const Handle<Node> hit = tester.at(area.pointAt(spot));
        if (hit && reaches(hit, node) && !isDisabledFor(hit, *node)) return area.pointAt(spot);
    }
    return std::nullopt;
}

Aim aimAt(const Handle<Node>& node) {
    if (const auto point = pointToTouch(node)) return {point};
    const RectTransform* rect = RectTransform::of(*node);
    if (!rect) return {.obstacle = "is not part of the interface"};
    const Rect area = exposedArea(*rect);
    // The obstacle is judged at the middle of the exposed area alone, although other spots were
    // tried too.
    return {.obstacle = area.isEmpty() ? "is scrolled away or off the screen" : obstacleAt(area.center(), node)};
}

std::vector<Handle<Node>> enabledControls() {
    // Only the handlers are listed, not every component: the monkey asks before every touch.
    static constexpr auto handler = [](Component* component) -> void* {
        // Gives back the component and not the handler it was cast to: the two addresses may
        // differ in a class with several bases, and the result is read as a Component below.
        return dynamic_cast<PressHandler*>(component) || dynamic_cast<DragHandler*>(component) ? component : nullptr;
    };
    std::vector<Handle<Node>> controls;
    for (const HandleBase& found :
         ComponentSearch{nullptr, ComponentSearch::Scope::AllScenes, Include::ActiveOnly, handler}.all()) {
        const Handle<Component> component = ComponentSearch::typed<Component>(found);
        // The search skips inactive nodes, but a component on an active node can still be switched
        // off.
        if (!component->enabled()) continue;
        // Compares with the last entry only, which drops a node's second handler as long as the
        // search gives a node's components one after another.
        if (controls.empty() || controls.back() != component->node()) controls.push_back(component->node());
    }
    return controls;
}

std::vector<Handle<Node>> liveControls() {
    std::vector<Handle<Node>> controls = enabledControls();
    // One tester serves all the nodes, so no frame may run until the filtering is done.
    const HitTester tester;
    std::erase_if(controls, [&](const Handle<Node>& node) { return !pointToTouch(node, tester); });
    return controls;
}

} // namespace tidelark
