#include "engine/render/camera.h"

#include "engine/describe/describe.h"
#include "engine/render/passes/render_feature.h"
#include "engine/render/render_target.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tidelark {

DESCRIBE_ENUM(CameraType, Base, Overlay);
DESCRIBE_ENUM(CameraClear, Skybox, SolidColor);

DESCRIBE(Camera, Component) {
    FIELDS(type, overlays, depth, orthographic, fieldOfView, orthographicSize, nearClip, farClip);
    FIELDS(cullingMask, clearFlags, backgroundColor, targetTexture, renderer, antiAliased);
}

namespace {
thread_local std::vector<Handle<Camera>> enabledCameras;
}

std::vector<Handle<Camera>> Camera::all() {
    return enabledCameras;
}

Handle<Camera> Camera::main() {
    for (const Handle<Camera>& camera : enabledCameras)
        if (camera->node()->tag == "MainCamera") return camera;
    return {};
}

void Camera::onEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::onDisable() {
    std::erase(enabledCameras, Handle<Camera>(this));
}

Vector2Int Camera::pixelSize() const {
    return targetTexture ? targetTexture->size() : Screen::size();
}

float Camera::aspect() const {
    const Vector2 size = pixelSize();
    return size.x / size.y;
}

Vector2 Camera::halfExtentAt(float distance) const {
    return Vector2(aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(toRadians(fieldOfView) / 2));
}

View Camera::view() const {
    const Vector3 position = node()->position();
    Matrix4 worldToView = glm::mat4_cast(glm::conjugate(node()->rotation()));
    worldToView[3] = worldToView * Vector4(-position, 1);
    const Vector2 half = halfExtentAt(nearClip);
    const Matrix4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return {worldToView, projection, position, pixelSize()};
}

Vector3 Camera::worldToViewport(Vector3 point) const {
    const Vector3 local = glm::conjugate(node()->rotation()) * (point - node()->position());
    const Vector2 half = halfExtentAt(local.z);
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::viewportToWorld(Vector3 point) const {
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * halfExtentAt(point.z), point.z);
    return node()->position() + node()->rotation() * local;
}

Vector3 Camera::worldToScreen(Vector3 point) const {
    return worldToViewport(point) * Vector3(pixelSize(), 1);
}

Vector3 Camera::screenToWorld(Vector3 point) const {
    return viewportToWorld(point / Vector3(pixelSize(), 1));
}

Ray Camera::screenToRay(Vector2 point) const {
    const Vector3 origin = screenToWorld({point, nearClip});
    return {origin, glm::normalize(screenToWorld({point, farClip}) - origin)};
}

void Camera::render() {
    Rendering::drawCamera(*this);
}

} // namespace tidelark
