/*
 * Holds the parts of the singleton templates that need no type parameter: the host node, the hop
 * to the main thread, the debugger's list and the search of built-in resources. The templates call
 * in here, and the host node is made when the first component needs it.
 */
#include "core_shelf/singletons.h"

#include "core_shelf/engine_thread_dispatcher.h"
#include "engine/content/resource_store.h"
#include "engine/content/resources.h"
#include "engine/scene/scenes.h"

namespace tidelark::Tarsel {
namespace {
thread_local Handle<Node> hostNode;
} // namespace

Handle<Node> SingletonSceneNode::sceneNode() {
    if (!hostNode) {
        hostNode = Node::create("Singletons");
        Scenes::keepAcrossLoads(hostNode);
    }
    return hostNode;
}

void detail::invokeOnMainThreadAndWait(const std::function<void()>& action) {
    EngineThreadDispatcher::InvokeAndWait(action);
}

void detail::keepAcrossLoads(Component& component) {
    // Keeps the root rather than the node, so a singleton placed deep in a scene brings its whole
    // tree along.
    if (const auto& node = component.node()) Scenes::keepAcrossLoads(node->root());
}

void detail::showDataAssetSingleton(Asset* instance) {
#ifndef NDEBUG
    EngineThreadDispatcher::Invoke(
        [instance] {
            if (!instance) return;
            if (auto* debugger = SingletonDataAssetDebugger::Instance()) debugger->SetSingleton(instance);
        },
        true);
#else
    EngineThreadDispatcher::Invoke([] {}, true);
#endif
}

void SingletonDataAssetDebugger::SetSingleton(const Ref<Asset>& instance) {
    const Asset& asset = *instance;
    // Taking typeid of the dereferenced asset gives its dynamic class, so a later instance of that
    // class replaces the earlier entry.
    instances[typeid(asset)] = instance;
    singletonDataAssets.clear();
    for (const auto& [type, asset] : instances) singletonDataAssets.push_back(asset);
}

Ref<Asset> detail::findBuiltInResource(const std::type_info& type, std::string_view name,
                                       bool (*isType)(const Ref<Asset>& asset)) {
    // The name is tried first because the scan below loads file after file until one fits.
    if (Ref<Asset> named = findResource(type, name); isType(named)) return named;
    for (const std::string& path : ResourceStore::instance().builtInPaths(type)) {
        try {
            if (Ref<Asset> asset = findResource(type, path); isType(asset)) return asset;
        } catch (const IoError& unreadable) {
            // Most often a class that this program does not have: then it is none of ours.
            logDebug("{}", unreadable.what());
        }
    }
    return nullptr;
}

} // namespace tidelark::Tarsel
