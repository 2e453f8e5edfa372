// A view of the scene. A frame draws each enabled base camera, followed by the overlay cameras on its list.
// Screen positions are in pixels from the bottom left corner. The conversions work on a disabled camera too.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/layers.h"
#include "engine/scene/component.h"

namespace tidelark {

class RendererData;
class RenderTarget;

enum class CameraType { Base, Overlay };
enum class CameraClear { Skybox, SolidColor };

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 pointAt(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    /// The enabled cameras, in the order in which they were enabled.
    static std::vector<Handle<Camera>> all();
    /// The first enabled camera whose node is tagged "MainCamera".
    static Handle<Camera> main();

    /// That of the target texture, or else of the screen.
    Vector2Int pixelSize() const;
    float aspect() const;
    View view() const;

    /// z is the distance in front of the camera; negative behind it.
    Vector3 worldToScreen(Vector3 point) const;
    Vector3 screenToWorld(Vector3 point) const;
    /// The same, with x and y from 0 to 1.
    Vector3 worldToViewport(Vector3 point) const;
    Vector3 viewportToWorld(Vector3 point) const;
    /// Starts on the near plane.
    Ray screenToRay(Vector2 point) const;

    /// Draws it and its overlays now, enabled or not. This needs a graphics context and makes one if there is none.
    void render();

    CameraType type = CameraType::Base;
    std::vector<Handle<Camera>> overlays;
    /// Base cameras are drawn from the lowest to the highest.
    float depth = 0;

    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;

    LayerMask cullingMask = LayerMask::all();
    // An overlay camera clears only depth.
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor = Color::black;
    Ref<RenderTarget> targetTexture;
    /// Its render features. May be empty.
    Ref<RendererData> renderer;
    /// Whether its solid objects get smooth edges. Unless stated they do, for a perspective camera.
    std::optional<bool> antiAliased;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vector2 halfExtentAt(float distance) const;
};

} // namespace tidelark
