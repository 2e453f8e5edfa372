// Single-instance bases of the core library, apart from the game's SceneObjectSingleton: a scene component made on
// first access, and a data asset of which one is used. An instance that is destroyed is never replaced.
#pragma once

#include "engine/content/asset.h"
#include "engine/scene/node.h"
#include "platform/log.h"

#include <atomic>
#include <functional>
#include <map>
#include <typeindex>

namespace tidelark::Tarsel {

/// The node named "Singletons" that hosts the components made on demand. It survives scene changes.
struct SingletonSceneNode {
    static Handle<Node> sceneNode();
};

namespace detail {
/// On the main thread, at once there.
void invokeOnMainThreadAndWait(const std::function<void()>& action);
void keepAcrossLoads(Component& component);
} // namespace detail

/// The shared state of the one instance of T. Any thread may ask for it; it is found and made on the main thread.
template <class T>
class SingletonEngineObjectHelper {
public:
    /// Makes a T when none exists. Called on the main thread.
    static inline std::function<T*()> Supplier;

    /// Null once the instance was destroyed, with a warning, and for the rest of the run.
    static T* Instance() {
        if (applicationIsQuitting.load())
            return logWarning("[SingletonEngineObject] Instance '{}' already destroyed on application quit. Won't "
                              "create again - returning null.",
                              fullName()),
                   nullptr;
        if (!_instance.load()) detail::invokeOnMainThreadAndWait(&create);
        return _instance.load();
    }

    static bool WasDestroyed() { return applicationIsQuitting.load(); }

    /// When an instance comes to life: the first is kept, a second is destroyed.
    static void Register(T& obj) {
        T* const registered = _instance.load();
        if (!registered) {
            _instance = &obj;
            keep(obj);
        } else if (registered != &obj) {
            LogMultipleInstances();
            destroy(obj);
        }
    }

    /// When an instance is destroyed. Only the registered one counts.
    static void NoticeDestroyed(const Object& obj) {
        const T* const registered = _instance.load();
        if (!registered || static_cast<const Object*>(registered) != &obj) return;
        _instance = nullptr;
        applicationIsQuitting = true;
    }

    static void LogMultipleInstances() {
        logError("[SingletonEngineObject] Something went really wrong  - there should never be more than 1 {} "
                 "singleton!",
                 fullName());
    }

private:
    static std::string fullName() { return readableTypeName(typeid(T)); }

    static void create() {
        if (_instance.load()) return;
        if constexpr (std::is_base_of_v<Component, T>) {
            const auto found = findComponents<T>(Include::Inactive);
            if (!found.empty()) {
                _instance = found.front().get();
                if (found.size() > 1) LogMultipleInstances();
                for (size_t i = 1; i < found.size(); ++i) destroy(*found[i]);
            }
        }
        if (!_instance.load() && Supplier) _instance = Supplier();
        if (T* const made = _instance.load()) keep(*made);
    }

    static void keep(T& obj) {
        if constexpr (std::is_base_of_v<Component, T>) detail::keepAcrossLoads(obj);
    }
    static void destroy(T& obj) {
        if constexpr (std::is_base_of_v<Component, T>) obj.destroy();
        else obj.destroyAsset();
    }

    // Process-wide: any thread may ask, and the first to ask makes the instance.
    static inline std::atomic<T*> _instance = nullptr;
    static inline std::atomic<bool> applicationIsQuitting = false;
};

/// A component of which one lives for the whole run, made on the "Singletons" node when first asked for.
/// Derive as `class Manager : public SingletonSceneObject<Manager>`.
template <class T>
class SingletonSceneObject : public Component {
public:
    static T* Instance() { return GetInstance(); }
    static T* GetInstance() {
        [[maybe_unused]] static const bool supplied = [] {
            if (!SingletonEngineObjectHelper<T>::Supplier)
                SingletonEngineObjectHelper<T>::Supplier = [] {
                    return SingletonSceneNode::sceneNode()->template addComponent<T>().get();
                };
            return true;
        }();
        return SingletonEngineObjectHelper<T>::Instance();
    }

    /// An override calls this first.
    void onCreate() override {
        T* const self = dynamic_cast<T*>(this);
        if (!self)
            return logError("[SingletonSceneObject] Developer error  - SingletonSceneObject template argument type "
                            "should be its own type! Make sure you have {0} : SingletonSceneObject<{0}>",
                            readableTypeName(typeid(T)));
        SingletonEngineObjectHelper<T>::Register(*self);
    }

    /// An override calls this last.
    void onDestroy() override { SingletonEngineObjectHelper<T>::NoticeDestroyed(*this); }
};

class SingletonDataAssetDebugger;

namespace detail {
/// In debug builds, lists `instance` on the debugger, from the main thread. Does nothing for null.
void showDataAssetSingleton(Asset* instance);
} // namespace detail

/// A data asset of which one loaded instance is used. Made with makeRef, it registers itself at once.
template <class T>
class SingletonDataAsset : public Asset {
public:
    static T* Instance() { return GetInstance(); }
    static T* GetInstance() {
        T* const instance = SingletonEngineObjectHelper<T>::Instance();
        if (!SingletonEngineObjectHelper<SingletonDataAssetDebugger>::WasDestroyed())
            detail::showDataAssetSingleton(instance);
        return instance;
    }

    ~SingletonDataAsset() override { SingletonEngineObjectHelper<T>::NoticeDestroyed(*this); }

    /// makeRef calls it once the whole object exists: the asset comes to life.
    template <class Made>
    static void madeAs(Made& made) {
        T* const self = dynamic_cast<T*>(&made);
        if (!self)
            return logError("[SingletonDataAsset] Developer error  - SingletonDataAsset template argument type should "
                            "be its own type! Make sure you have {0} : SingletonDataAsset<{0}>",
                            readableTypeName(typeid(T)));
        SingletonEngineObjectHelper<T>::Register(*self);
    }

    /// Handles to a destroyed asset test false, though references may still hold it.
    void destroyAsset() { markDestroyed(); }
};

/// Lists the data-asset singletons in use, in debug builds.
class SingletonDataAssetDebugger final : public SingletonSceneObject<SingletonDataAssetDebugger> {
public:
    void SetSingleton(const Ref<Asset>& instance);

    std::map<std::type_index, Ref<Asset>> instances;
    std::vector<Ref<Asset>> singletonDataAssets;
};

/// Told when ResourceDataAssetSingleton has loaded it.
class IResourceDataAssetSingletonLoaded {
public:
    virtual ~IResourceDataAssetSingletonLoaded() = default;
    virtual void OnLoaded() = 0;
};

namespace detail {
/// The built-in resource of `type` named `name`, else the first in path order that `isType` accepts, else empty.
/// Files that cannot be read are passed over. Each file tried is loaded, so a miss costs a load of them all.
Ref<Asset> findBuiltInResource(const std::type_info& type, std::string_view name,
                               bool (*isType)(const Ref<Asset>& asset));
} // namespace detail

/// A data asset found among the built-in resources, under its class's simple name.
template <class T>
class ResourceDataAssetSingleton {
public:
    /// Looked up again while absent.
    static Ref<T> Instance() {
        if (!instance || !instance->alive()) instance = GetOrCreateInstance();
        return instance;
    }

    /// Loads, never creates.
    static Ref<T> GetOrCreateInstance() {
        const std::string fullName = readableTypeName(typeid(T));
        const size_t namespaceEnd = fullName.rfind("::");
        const Ref<T> found = as<T>(detail::findBuiltInResource(
            typeid(T), namespaceEnd == std::string::npos ? fullName : fullName.substr(namespaceEnd + 2),
            [](const Ref<Asset>& asset) { return bool(as<T>(asset)); }));
        if (auto* loaded = dynamic_cast<IResourceDataAssetSingletonLoaded*>(found.get())) loaded->OnLoaded();
        return found;
    }

private:
    static inline thread_local Ref<T> instance;
};

} // namespace tidelark::Tarsel
