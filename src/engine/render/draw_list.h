// How anything gets on screen: a `DrawSource` is asked, for each camera that is drawn, to add its items to a list.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/mesh.h"
#include "engine/render/render_state.h"

#include <optional>
#include <span>
#include <vector>

namespace tidelark {

class Camera;
class Material;
class PropertyBlock;
class Texture;

/// One draw call. What it points to must last until the camera has been drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    MeshPart part;
    const Material* material = nullptr;
    /// Takes the place of the material's `_MainTex`.
    const Texture* texture = nullptr;
    const PropertyBlock* properties = nullptr;
    Matrix4 transform;
    /// For a skinned mesh, in place of `transform`: three rows of each joint's bind-to-world matrix.
    std::span<const Vector4> joints;
    int layer = 0;

    /// Transparent items are drawn by sorting order, then by queue, then from far to near, then as they were added.
    int sortingOrder = 0;
    /// Takes the place of the material's queue.
    std::optional<int> queue;
    float distance = 0;

    /// In the camera's pixels.
    std::optional<Rect> scissor;
    /// The stencil starts at zero for each camera.
    std::optional<StencilState> stencil;
    bool writeColor = true;
};

/// Where a picture is seen from.
struct View {
    Matrix4 worldToView;
    Matrix4 projection;
    Vector3 position;
    Vector2 pixelSize;

    Vector3 right() const { return axis(0); }
    Vector3 up() const { return axis(1); }
    Vector3 forward() const { return axis(2); }
    float depthOf(Vector3 point) const { return glm::dot(point - position, forward()); }
    bool isOrthographic() const { return projection[3][3] == 1; }
    /// How large one pixel is, in world units, at that point.
    float pixelSizeAt(Vector3 point) const;
    bool sees(const Bounds& bounds) const;

private:
    Vector3 axis(int row) const { return {worldToView[0][row], worldToView[1][row], worldToView[2][row]}; }
};

class DrawList {
public:
    /// Null for the last list of a frame, which lies over every camera and whose world units are screen pixels.
    const Camera* camera() const { return _camera; }
    const View& view() const { return _view; }
    /// Whether there is a camera and its mask lets this layer through.
    bool showsLayer(int layer) const;

    /// Items without triangles or without a shader are dropped.
    void add(const DrawItem& item);

    /// Asks every source for its items and puts them in drawing order.
    void collect(const Camera* camera, const View& view);
    std::span<const DrawItem> items() const { return _items; }
    std::span<const DrawItem> opaque() const { return std::span(_items).first(_opaqueCount); }
    std::span<const DrawItem> transparent() const { return std::span(_items).subspan(_opaqueCount); }
    bool empty() const { return _items.empty(); }

private:
    const Camera* _camera = nullptr;
    View _view;
    std::vector<DrawItem> _items;
    std::size_t _opaqueCount = 0;
};

class DrawSource {
public:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;

    /// Called only when a picture is drawn, which under test is hardly ever: build meshes here, not in updates.
    virtual void submit(DrawList& list) = 0;

protected:
    ~DrawSource() { setDrawn(false); }
    /// Usually switched on and off as the component is enabled and disabled.
    void setDrawn(bool drawn);

private:
    bool _drawn = false;
};

} // namespace tidelark
