// A named place in a scene: a transform, children and components. Its scene or parent owns it; everything else holds
// a Handle. World poses are right at once after any write, also while the node is inactive.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

class Scene;

enum class KeepPose { Local, World };
enum class Space { Self, World };

class Node final : public Object, public ComponentQueries<Node> {
public:
    /// Under `parent`, or else a root of the active scene.
    static Handle<Node> create(std::string name, const Handle<Node>& parent = {});
    /// In no scene, so no hook runs on it or below it until it is given a parent or a scene. Templates are built so.
    static Ref<Node> createDormant(std::string name);
    /// The first active node of that name, or path ("a/b"), in any loaded scene.
    static Handle<Node> find(std::string_view path);

    explicit Node(std::string name = {}) : name(std::move(name)) {}
    ~Node() override;

    std::string name;
    std::string tag;
    /// The render layer, 0 to 31.
    int layer = 0;
    void setLayerRecursively(int newLayer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enable or disable hooks before it returns. Switching off stops routines.
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    /// With everything below it, at the end of the frame.
    void destroy();
    void destroyAfter(float seconds);
    void destroyNow();
    void destroyChildren();

    // Hierarchy

    Handle<Scene> scene() const;
    Handle<Node> parent() const { return _parent; }
    Node* parentPointer() const { return _parent; }
    Handle<Node> root() const;
    /// An empty `parent` makes it a root of its scene.
    void setParent(const Handle<Node>& parent, KeepPose keep = KeepPose::Local);
    void detachChildren();
    /// True for the node itself too.
    bool isDescendantOf(const Handle<Node>& ancestor) const;
    /// "Root/Panel/Title".
    std::string path() const;

    int childCount() const { return int(_children.size()); }
    Handle<Node> child(int index) const;
    /// A copy, safe to walk while the hierarchy changes.
    std::vector<Handle<Node>> children() const;
    const std::vector<Ref<Node>>& childList() const { return _children; }
    /// By name, or by a path of names below this node. Inactive nodes are found too, as in the next.
    Handle<Node> findChild(std::string_view path) const;
    Handle<Node> findDescendant(std::string_view descendantName) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

    // Components

    /// On an active node, onCreate and onEnable have run when it returns.
    template <class T, class... Args>
    Handle<T> addComponent(Args&&... args) {
        const auto component = makeRef<T>(static_cast<Args&&>(args)...);
        attach(component);
        return component;
    }
    template <class T>
    Handle<T> getOrAddComponent() {
        const auto existing = getComponent<T>();
        return existing ? existing : addComponent<T>();
    }
    void attach(const Ref<Component>& component);
    const std::vector<Ref<Component>>& components() const { return _components; }

    // Transform

    const Vector3& localPosition() const { return _localPosition; }
    const Quaternion& localRotation() const { return _localRotation; }
    const Vector3& localScale() const { return _localScale; }
    Vector3 localEulerAngles() const;
    void setLocalPosition(Vector3 position);
    void setLocalRotation(Quaternion rotation);
    void setLocalScale(Vector3 scale);
    void setLocalEulerAngles(Vector3 degrees);

    Vector3 position() const { return localToWorld()[3]; }
    Quaternion rotation() const;
    Vector3 eulerAngles() const;
    Vector3 worldScale() const;
    void setPosition(Vector3 position);
    void setRotation(Quaternion rotation);
    void setEulerAngles(Vector3 degrees);

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    void setForward(Vector3 direction);
    void setUp(Vector3 direction);
    void lookAt(Vector3 point, Vector3 upHint = {0, 1, 0});
    void translate(Vector3 offset, Space space = Space::Self);
    void rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void rotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& localToWorld() const;
    Matrix4 worldToLocal() const;
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(Vector3 world) const { return glm::conjugate(rotation()) * world; }
    /// Changes whenever localToWorld may have.
    uint32_t transformVersion() const;

private:
    friend class LifeCycle;
    friend class Scene;
    friend class ComponentQueries<Node>;

    const Node& queryRoot() const { return *this; }
    std::vector<Ref<Node>>* siblings() const;
    void moveTo(Node* parent, Scene* scene);
    void leaveContainer();
    void invalidateWorld();

    Node* _parent = nullptr;
    Scene* _scene = nullptr; // Set on roots only.
    std::vector<Ref<Node>> _children;
    std::vector<Ref<Component>> _components;

    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    mutable Matrix4 _localToWorld;
    mutable uint32_t _transformVersion = 0;
    mutable bool _worldStale = true; // When set, it is set on everything below too.

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

} // namespace tidelark
