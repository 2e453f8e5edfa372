/*
 * Gives nodes and scenes small behaviours that run at creation, on enabling, on a pointer event or
 * when called. The components share no state, and each works from its own fields. Most treat an
 * empty name or an unset handle as nothing to do.
 */
#include "ui_toolkit/visuals/node_helpers.h"

#include "engine/describe/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace tidelark {

DESCRIBE(LayerSetter, Component) {
    FIELD(layerNumber);
    METHOD(OnSetLayerNow);
}

DESCRIBE(SnapToPointerLocation, Component) {
    FIELDS(targetTransform, canvas, disableOnClick);
    FIELD_AS(pointerDown, "onPointerDown");
    FIELD_AS(pointerUp, "onPointerUp");
    FIELD_AS(pointerClick, "onPointerClick");
}

DESCRIBE(UISceneLoader, Component) {
    FIELD(sceneName);
    METHODS(LoadScene, UnloadScene);
}

DESCRIBE(RuntimeObjectName, Component) {
    FIELD(runtimeName);
}
DESCRIBE(DestroyIfGameScene, Component) {
    FIELD(destroyInScene);
}

void LayerSetter::OnSetLayerNow() {
    if (layerNumber < 0 || layerNumber > 31) throw InvalidArgument("A layer is a number from 0 to 31");
    node()->setLayerRecursively(layerNumber);
}

void LayerSetter::SetLayer(const Handle<Node>& obj) {
    if (obj) obj->setLayerRecursively(obj->layer);
}

void SnapToPointerLocation::onEnable() {
    if (!canvas) canvas = getComponentInParent<Canvas>();
}

void SnapToPointerLocation::onPointerDown(const PointerEvent& event) {
    // Without a canvas or a target the press raises no event either. If the canvas finds no point
    // for the position, the target stays put but the event still goes out.
    if (!canvas || !targetTransform) return;
    if (const auto point = canvas->screenToWorld(event.position)) targetTransform->setPosition(*point);
    pointerDown();
}

void SnapToPointerLocation::onPointerClick(const PointerEvent&) {
    // Listeners hear of the click before the component goes off.
    pointerClick();
    if (disableOnClick) disable();
}

void UISceneLoader::LoadScene() {
    if (!sceneName.empty()) Scenes::loadAsync(sceneName, LoadMode::Single);
}

void UISceneLoader::UnloadScene() {
    // A scene that isn't found is left alone, so a disable without a loaded scene does no harm.
    if (const auto scene = Scenes::find(sceneName)) Scenes::unloadAsync(scene);
}

void RuntimeObjectName::onCreate() {
    if (!runtimeName.empty()) node()->name = runtimeName;
}

void DestroyIfGameScene::onCreate() {
    // The name is compared once, at creation, with the scene that is active then.
    if (Scenes::active()->name == destroyInScene) node()->destroy();
}

} // namespace tidelark
