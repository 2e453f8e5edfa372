#include "engine/scene/scenes.h"

#include "engine/async/waits.h"
#include "engine/runtime/frame_system.h"
#include "engine/scene/life_cycle.h"

#include <map>

namespace tidelark {
namespace {

struct SceneState {
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> kept;
    Handle<Scene> active;
    std::map<std::string, Scenes::Definition> definitions;
    std::vector<Promise<>> awaitingFrameStart;
    std::size_t nodesThisFrame = 0;
    Signal<Handle<Scene>, LoadMode> onLoaded;
    Signal<std::string> onUnloaded;
};

thread_local SceneState state;
// Process-wide: set once at start-up, the same for every game.
constinit Scenes::Builder templateBuilder = nullptr;
constinit Scenes::Reader templateReader = nullptr;

/// Reading a template for the first time, with the models and pictures it names, or building a large scene can each
/// take most of a frame, and a location asks for two scenes at once. Small builds and reads of templates read before
/// share a frame. The cost is counted, not timed, so that a replayed run takes the same frames. Each step runs within
/// `resolve` and adds its own.
void beginLoads() {
    state.nodesThisFrame = 0;
    while (!state.awaitingFrameStart.empty() && state.nodesThisFrame < Scenes::NODES_PER_FRAME) {
        const Promise<> first = state.awaitingFrameStart.front();
        state.awaitingFrameStart.erase(state.awaitingFrameStart.begin());
        first.resolve();
    }
}

std::size_t nodesIn(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.childList()) count += nodesIn(*child);
    return count;
}

const FrameSystem sceneSystem(
    FramePhase::Starts, beginLoads,
    [] {
        Scenes::destroyAll();
        state = {};
    },
    -1);

std::vector<Ref<Node>> buildRoots(const std::string& name) {
    if (const auto defined = state.definitions.find(name); defined != state.definitions.end()) return defined->second();
    if (!templateBuilder) throw KeyNotFound(fmt::format("No scene is named '{}'", name));
    return templateBuilder(name);
}

} // namespace

Scene::~Scene() {
    for (const auto& root : _roots) root->_scene = nullptr;
}

void Scene::adopt(const Handle<Node>& node) {
    if (node->_scene != this && !node->_dying) node->moveTo(nullptr, this);
}

void Scene::populate(std::vector<Ref<Node>> roots) {
    for (const auto& root : roots) root->_scene = this;
    _roots = roots;
    LifeCycle::activateTogether(roots);
}

void Scene::close() {
    // A destruction hook may leave new roots behind.
    while (!_roots.empty()) LifeCycle::destroyTogether(std::vector(_roots));
    markDestroyed();
}

Handle<Scene> Scenes::load(const std::string& name, LoadMode mode) {
    auto roots = buildRoots(name);
    if (mode == LoadMode::Single)
        for (const auto& other : loaded()) unload(other);
    const auto scene = createEmpty(name);
    if (mode == LoadMode::Single) state.active = scene;
    scene.retain()->populate(std::move(roots));
    state.onLoaded(scene, mode);
    return scene;
}

Task<Handle<Scene>> Scenes::loadAsync(std::string name, LoadMode mode) {
    co_await Promise<>(state.awaitingFrameStart.emplace_back());
    Read read;
    if (templateReader && !state.definitions.contains(name)) {
        read = templateReader(name);
        if (read.first) state.nodesThisFrame = NODES_PER_FRAME;
        // Ahead of every other load, so that one load is over before the next begins.
        co_await Promise<>(*state.awaitingFrameStart.emplace(state.awaitingFrameStart.begin()));
    }
    const auto scene = load(name, mode);
    for (const auto& root : scene->_roots) state.nodesThisFrame += nodesIn(*root);
    co_await waitFrames(0);
    co_return scene;
}

Handle<Scene> Scenes::createEmpty(std::string name) {
    return state.loaded.emplace_back(makeRef<Scene>(std::move(name)));
}

void Scenes::unload(const Handle<Scene>& scene) {
    if (!scene) return;
    const auto held = scene.retain();
    if (std::erase(state.loaded, held) == 0) return;
    if (state.active == scene) state.active = {};
    held->close();
    state.onUnloaded(held->name);
}

Task<> Scenes::unloadAsync(Handle<Scene> scene) {
    co_await endOfFrame();
    unload(scene);
    co_await nextFrame();
}

Handle<Scene> Scenes::active() {
    if (!state.active) state.active = state.loaded.empty() ? createEmpty("Untitled") : Handle(state.loaded.front());
    return state.active;
}

void Scenes::setActive(const Handle<Scene>& scene) {
    state.active = &*scene;
}

Handle<Scene> Scenes::find(std::string_view name) {
    for (const auto& scene : state.loaded)
        if (scene->name == name) return scene;
    return {};
}

std::vector<Handle<Scene>> Scenes::loaded() {
    return {state.loaded.begin(), state.loaded.end()};
}

std::vector<Handle<Scene>> Scenes::all() {
    auto scenes = loaded();
    if (state.kept) scenes.emplace_back(state.kept);
    return scenes;
}

void Scenes::keepAcrossLoads(const Handle<Node>& node) {
    if (node->parentPointer()) return;
    if (!state.kept) state.kept = makeRef<Scene>("KeptAcrossLoads");
    state.kept->adopt(node);
}

Signal<Handle<Scene>, LoadMode>& Scenes::onLoaded() {
    return state.onLoaded;
}
Signal<std::string>& Scenes::onUnloaded() {
    return state.onUnloaded;
}

void Scenes::setBuilder(Builder builder, Reader reader) {
    templateBuilder = builder;
    templateReader = reader;
}

void Scenes::define(std::string name, Definition definition) {
    state.definitions[std::move(name)] = std::move(definition);
}

// The newest scene goes first and the managers last, so that screens can still reach what they depend on.
void Scenes::destroyAll() {
    while (!state.loaded.empty() || state.kept) {
        const auto scene = state.loaded.empty() ? state.kept : state.loaded.back();
        scene->close();
        if (scene == state.kept) state.kept = {};
        else std::erase(state.loaded, scene);
    }
}

} // namespace tidelark
