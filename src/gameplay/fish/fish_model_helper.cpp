/*
 * Places, removes and measures fish models under a container node, and searches their node trees
 * by name. Spawned models are children of the container, so clearing it or searching from it
 * reaches them. Both searches go depth first and give an empty handle when nothing fits. No state
 * is kept between calls.
 */
#include "gameplay/fish/fish_model_helper.h"

#include "engine/math/rotation.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/templates/instantiate.h"
#include "gameplay/data/client_assets.h"
#include "ui_toolkit/tween/ui_util.h"

namespace tidelark::FishModelHelper {

Handle<Node> spawn(const FishData& fishData, const Handle<Node>& container) {
    const Handle<Node> model = instantiate(fishData.fishTemplate, container);
    UIUtil::resetTransform(model);
    model->setLayerRecursively(container->layer);
    return model;
}

void clear(const Handle<Node>& container) {
    container->destroyChildren();
    container->detachChildren();
}

Bounds getFishBounds(const Handle<Node>& rootTransform) {
    if (!rootTransform) return {};
    const auto renderers = rootTransform->getComponentsInChildren<SkinnedMeshRenderer>();
    if (renderers.empty()) return {};

    // Saved as local values although the pose is cleared in world space: the parent stays where it
    // is in between, so writing them back restores the pose. Scale is not cleared and so counts in
    // the box.
    const Vector3 position = rootTransform->localPosition();
    const Quaternion rotation = rootTransform->localRotation();
    rootTransform->setPosition({});
    rootTransform->setRotation({});
    Bounds bounds = renderers.front()->bounds();
    for (const auto& renderer : renderers) bounds.enclose(renderer->bounds());
    rootTransform->setLocalPosition(position);
    rootTransform->setLocalRotation(rotation);
    return bounds;
}

Handle<SkinnedMeshRenderer> FindFishBody(const Handle<Node>& transform) {
    for (const Ref<Node>& child : transform->childList()) {
        // A direct child with this name ends the search on its level, even without a skinned mesh;
        // the levels above then go on with their next child.
        if (child->name == FISH_BODY_NAME) return child->getComponent<SkinnedMeshRenderer>();
        if (const auto body = FindFishBody(child)) return body;
    }
    return {};
}

Handle<Node> GetCameraLookAtFromFishTransform(const Handle<Node>& transform) {
    for (const Ref<Node>& child : transform->childList()) {
        if (child->name == FISH_CAMERA_LOOK_AT_NAME)
            return lengthSquared(child->localPosition()) < 1e-10f ? Handle<Node>() : Handle<Node>(child);
        if (const auto target = GetCameraLookAtFromFishTransform(child)) return target;
    }
    return {};
}

} // namespace tidelark::FishModelHelper
