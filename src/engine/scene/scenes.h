// A Scene owns root nodes. Scenes loads and unloads them by name; one name may be loaded several times.
#pragma once

#include "engine/async/signal.h"
#include "engine/scene/node.h"

namespace tidelark {

class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene() override;

    const std::string name;

    /// A copy, safe to walk while the scene changes.
    std::vector<Handle<Node>> roots() const { return {_roots.begin(), _roots.end()}; }
    /// Makes `node` a root of this scene. A dormant node wakes.
    void adopt(const Handle<Node>& node);

    template <class T>
    Handle<T> findComponent(Include include = Include::ActiveOnly) const {
        for (const auto& root : _roots) {
            if (include == Include::ActiveOnly && !root->activeSelf()) continue;
            if (auto found = root->getComponentInChildren<T>(include)) return found;
        }
        return {};
    }

private:
    friend class Node;
    friend class Scenes;

    void populate(std::vector<Ref<Node>> roots);
    void close();

    std::vector<Ref<Node>> _roots;
};

enum class LoadMode {
    Additive,
    /// Unloads every other scene first, and becomes the active one. Nodes kept across loads stay.
    Single,
};

class Scenes {
public:
    /// How many nodes a frame's builds make before the next waits for the next frame.
    static constexpr std::size_t NODES_PER_FRAME = 400;

    /// Gives a scene's dormant roots, or throws when there is no such scene.
    using Builder = std::vector<Ref<Node>> (*)(const std::string& name);
    using Definition = Callback<std::vector<Ref<Node>>()>;
    /// What a scene is built from, which is kept for the builder while `held` is. `first` when this read it for the
    /// first time, with what it names.
    struct Read {
        RefBase held;
        bool first = false;
    };
    using Reader = Read (*)(const std::string& name);

    /// The creation and enable hooks of the whole scene have run when it returns.
    static Handle<Scene> load(const std::string& name, LoadMode mode = LoadMode::Additive);
    /// Reads the scene's template at the start of the next frame and builds it at the start of a frame after, and
    /// resolves after that frame's starts and updates. Loads asked for together take their turns, as many a frame as
    /// `NODES_PER_FRAME` allows: a template read for the first time takes the rest of its frame.
    static Task<Handle<Scene>> loadAsync(std::string name, LoadMode mode = LoadMode::Additive);
    static Handle<Scene> createEmpty(std::string name);
    static void unload(const Handle<Scene>& scene);
    /// Unloads at the end of this frame, and resolves in the next.
    static Task<> unloadAsync(Handle<Scene> scene);

    /// Where new root nodes go. There always is one.
    static Handle<Scene> active();
    static void setActive(const Handle<Scene>& scene);
    /// The first loaded scene of that name.
    static Handle<Scene> find(std::string_view name);
    /// In the order of loading.
    static std::vector<Handle<Scene>> loaded();
    /// The loaded scenes, then the one that holds the nodes kept across loads.
    static std::vector<Handle<Scene>> all();

    /// Lets a root node survive single loads. A node with a parent is left alone.
    static void keepAcrossLoads(const Handle<Node>& node);

    static Signal<Handle<Scene>, LoadMode>& onLoaded();
    /// With the scene's name.
    static Signal<std::string>& onUnloaded();

    /// Set once, by the templates.
    static void setBuilder(Builder builder, Reader reader = nullptr);
    /// A scene made by code, which takes the place of any template of that name until the runtime ends.
    static void define(std::string name, Definition definition);

    static void destroyAll();
};

} // namespace tidelark
