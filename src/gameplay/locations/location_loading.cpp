// How the fishing game manager loads a location's two scenes, one above the water and one below.
#include "assets/asset_manager.h"
#include "core/startup/service_locator.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/content/resources.h"
#include "engine/json/json.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model/model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/templates/template.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/display/display_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "platform/display/graphics_context.h"
#include "platform/log.h"
#include "services/player/fishing/fish_service_api.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/recovery/reload_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

constexpr const char* UNDERWATER_SCENE_SUFFIX = "_underwater";
constexpr std::string_view FX_PARENT_OBJECT_NAME = "FX";

/// What the location's load does in one frame: about a 1024-pixel square picture's worth. Counted in the assets'
/// decoded bytes rather than by the clock, so that a replayed run takes the same frames. An asset bigger than this has
/// a frame of its own.
constexpr std::size_t LOAD_BYTES_PER_FRAME = 4 << 20;

std::size_t decodedBytes(const Texture& texture) {
    return static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.size().y) * 4;
}

/// Its meshes at a typical vertex's size, and its pictures.
std::size_t decodedBytes(const Asset& asset) {
    if (const auto* texture = dynamic_cast<const Texture*>(&asset)) return decodedBytes(*texture);
    std::size_t bytes = 0;
    if (const auto* model = dynamic_cast<const Model*>(&asset)) {
        for (const ModelNode& node : model->nodes) {
            if (node.mesh) bytes += node.mesh->vertexCount() * 32;
            for (const ModelSurface& surface : node.surfaces)
                if (surface.texture) bytes += decodedBytes(*surface.texture);
        }
    }
    return bytes;
}

Handle<Node> findRoot(const Handle<Scene>& scene, std::string_view name) {
    for (const auto& root : scene->roots())
        if (root->name == name) return root;
    return {};
}

/// A reference camera only marks a pose, so it is switched off before it can draw.
Task<Handle<Scene>> loadWithReferenceCamera(std::string sceneName, std::string cameraName) {
    const auto disableCamera = [cameraName](const Handle<Scene>& scene) {
        const auto node = findRoot(scene, cameraName);
        if (const auto camera = node ? node->getComponent<Camera>() : nullptr) camera->disable();
    };
    return SceneUtils::LoadSceneAsync(std::move(sceneName), Action<Handle<Scene>>(noOwner, disableCamera));
}

Task<> unloadIfLoaded(const Handle<Scene>& scene) {
    return scene ? SceneUtils::UnloadSceneAsync(scene) : Task<>::resolved();
}

void collectActiveBelow(const Handle<Node>& parent, std::vector<Handle<Node>>& found) {
    for (const auto& child : parent->children()) {
        if (!child->activeSelf()) continue;
        found.push_back(child);
        collectActiveBelow(child, found);
    }
}

std::vector<Handle<Node>> findCastTargets() {
    std::vector<Handle<Node>> targets;
    if (const auto parent = Node::find("CastTargetLocations")) collectActiveBelow(parent, targets);
    return targets;
}

std::vector<Handle<Node>> findLightsAndProbes(const Handle<Scene>& scene) {
    std::vector<Handle<Node>> nodes;
    for (const auto& root : scene->roots()) {
        if (!root->activeSelf()) continue;
        for (const auto& light : root->getComponentsInChildren<Light>()) nodes.push_back(light->node());
        for (const auto& probe : root->getComponentsInChildren<ReflectionProbe>()) nodes.push_back(probe->node());
    }
    return nodes;
}

/// Every picture that the scene's renderers, particles and sky draw, once each.
std::vector<Ref<Texture>> picturesOf(const Handle<Scene>& scene) {
    std::vector<Ref<Texture>> pictures;
    const auto add = [&](const Ref<Texture>& texture) {
        if (texture && std::ranges::find(pictures, texture) == pictures.end()) pictures.push_back(texture);
    };
    const auto addFrom = [&](const PropertyBlock& block) {
        for (const auto& [property, value] : block)
            if (const auto* texture = std::get_if<Ref<Texture>>(&value)) add(*texture);
    };
    for (const auto& root : scene->roots()) {
        for (const auto& renderer : root->getComponentsInChildren<Renderer>()) {
            addFrom(renderer->properties);
            for (const auto& material : renderer->materials)
                if (material) addFrom(material->properties);
        }
        for (const auto& particles : root->getComponentsInChildren<ParticleSystem>()) add(particles->texture());
        for (const auto& sky : root->getComponentsInChildren<Skybox>())
            if (sky->material) addFrom(sky->material->properties);
    }
    return pictures;
}

/// A frame's budget at a time, each once it is unpacked, so that the warm-up draw finds them there and no frame does
/// all of it.
Task<> preparePictures(std::vector<Ref<Texture>> pictures) {
    std::size_t spent = 0;
    for (const auto& picture : pictures) {
        while (!Rendering::prepare(*picture)) {
            spent = 0;
            co_await nextFrame();
        }
        spent += decodedBytes(*picture);
        if (spent >= LOAD_BYTES_PER_FRAME) {
            spent = 0;
            co_await nextFrame();
        }
    }
    if (spent > 0) co_await nextFrame();
}

/// The texts of a compiled template that may name an asset: not the names of its nodes and classes.
void collectNames(const Json& json, std::vector<std::string>& found) {
    if (json.isString() && std::ranges::find(found, json.asString()) == found.end()) found.push_back(json.asString());
    if (json.kind() == Json::Kind::Array)
        for (const Json& element : json.elements()) collectNames(element, found);
    if (json.kind() == Json::Kind::Object)
        for (const auto& [name, value] : json.members())
            if (name != "name" && name != "class") collectNames(value, found);
}

/// The models and pictures that the scenes' templates name, a frame's budget at a time, so that reading a scene,
/// which loads them all in its frame, finds them loaded: a location's scenery took that frame to 12 ms. The loads are
/// held until the scenes hold them.
Task<std::vector<Ref<Asset>>> loadScenery(std::vector<std::string> sceneNames) {
    std::vector<std::string> names;
    for (const std::string& scene : sceneNames) {
        const auto assets = AssetManager::instance();
        const bool downloaded = assets && assets->shouldPullFromBundles(scene);
        if (downloaded) co_await assets->loadBundleForScene(scene);
        const auto text = findResourceFile(scene + ".template");
        // As reading the scene would. A bundle that did not open is deleted by now, and another try would fetch it
        // anew. A scene without a file is made by code.
        if (!text && downloaded) throwContentNotFound(typeid(Template), scene);
        if (text) collectNames(Json::parse(*text), names);
    }
    std::vector<Ref<Asset>> loaded;
    std::size_t spent = 0;
    for (const std::string& name : names) {
        Ref<Asset> asset = findResource<Model>(name);
        if (!asset) asset = findResource<Texture>(name);
        if (!asset) continue;
        spent += decodedBytes(*asset);
        loaded.push_back(std::move(asset));
        if (spent >= LOAD_BYTES_PER_FRAME) {
            spent = 0;
            co_await nextFrame();
        }
    }
    if (spent > 0) co_await nextFrame();
    co_return loaded;
}

/// A run without pictures has no shaders to prepare.
bool isDrawing() {
    return GraphicsContext::generation() != 0;
}

void logLoadFailure(std::string_view step, const Error& error) {
    if (error.is<Cancelled>()) logInfo("{} load canceled", step);
    else logError("LoadLocationScenes failed to load {}", error.message());
}

} // namespace

Task<> FishingGameManager::LoadLocation(std::string locationId, CancellationToken cancellationToken,
                                        bool behindLoadingScreen) {
    try {
        co_await runTask(gameScreens().downloadLocationIfNeeded(locationId), cancellationToken);

        const auto location = getService<FishServiceApi>()->getFishingLocationConfig(locationId);
        logInfo("FishingGameManager: currentLocation = location {} | {}", location->id, location->locTag());
        currentLocation = location;
        co_await LoadLocationScenes(location->asset, location->asset + UNDERWATER_SCENE_SUFFIX, cancellationToken);
        if (instanceInvalid()) throw Cancelled();

        const auto assets = FishDataManager::instance();
        co_await runTask(assets->preloadCache(location, !behindLoadingScreen), cancellationToken);
        const auto locationData = assets->GetLocationData(locationId);
        if (locationData && locationData->shaders && isDrawing()) locationData->shaders->warmUp();
    } catch (...) {
        logLoadFailure("LoadLocation", Error::current());
        throw;
    }
}

Task<> FishingGameManager::LoadLocationScenes(std::string sceneName, std::string underwaterSceneName,
                                              CancellationToken cancellationToken) {
    try {
        co_await runTask(whenAll({unloadIfLoaded(_environmentScene), unloadIfLoaded(_locationUnderwaterScene)}),
                         cancellationToken);
        const auto scenery = co_await loadScenery({sceneName, underwaterSceneName});
        throwIfLoadCancelled(cancellationToken);
        co_await runTask(
            whenAll({loadEnvironmentScene(sceneName), loadUnderwaterScene(underwaterSceneName, sceneName)}),
            cancellationToken);
        co_await runTask(waitFrames(1, cancellationToken), cancellationToken);

        const bool underwater = _currentActiveState == EnvironmentState::UNDERWATER;
        Scenes::setActive(underwater ? _locationUnderwaterScene : _environmentScene);
        aboveWaterLights = findLightsAndProbes(_environmentScene);
        belowWaterLights = findLightsAndProbes(_locationUnderwaterScene);
        SetLighting();
        if (isDrawing()) {
            co_await runTask(preparePictures(picturesOf(_locationUnderwaterScene)), cancellationToken);
            precompileUnderwaterShaders();
        }
        if (const auto display = DisplayManager::instance()) EnableFX(display->isHDModeSet());
    } catch (...) {
        const Error error = Error::current();
        logLoadFailure("LoadLocationScenes", error);
        // There is no water left to go back to. A damaged bundle has been deleted, so a restart fetches it again.
        if (const auto fatal = FatalMessageManager::instance(); fatal && !error.is<Cancelled>())
            fatal->showFatalDLCMessage(error);
        throw;
    }
}

Task<> FishingGameManager::unloadLocationScenes() {
    co_await unloadIfLoaded(_environmentScene);
    co_await unloadIfLoaded(_locationUnderwaterScene);
}

Task<> FishingGameManager::runTask(Task<> task, CancellationToken cancellationToken) {
    throwIfLoadCancelled(cancellationToken);
    co_await std::move(task);
    throwIfLoadCancelled(cancellationToken);
}

void FishingGameManager::throwIfLoadCancelled(const CancellationToken& cancellationToken) const {
    const auto reloader = ReloadManager::instance();
    if (!alive() || instanceInvalid() || (reloader && reloader->willReloadNextFrame())) throw Cancelled();
    cancellationToken.throwIfCancelled();
}

Task<> FishingGameManager::loadEnvironmentScene(std::string sceneName) {
    _environmentScene = co_await loadWithReferenceCamera(sceneName, "ReferenceCamera");
    OnSetupCastTargets(findCastTargets());
    const auto camera = findRoot(_environmentScene, "ReferenceCamera");
    if (!camera) throw Exception("Missing ReferenceCamera");
    OnSetupCamera(camera);
}

Task<> FishingGameManager::loadUnderwaterScene(std::string sceneName, std::string environmentName) {
    _locationUnderwaterScene = co_await loadWithReferenceCamera(sceneName, "UnderwaterReferenceCamera");
    _underwaterRefCamTransform = findRoot(_locationUnderwaterScene, "UnderwaterReferenceCamera");
    if (!_underwaterRefCamTransform) throw Exception("Missing UnderwaterReferenceCamera in scene: " + environmentName);
    OnSetupUnderwaterCamera(_underwaterRefCamTransform);
}

/// Draws the underwater view once, so that the first dive does not stutter.
void FishingGameManager::precompileUnderwaterShaders() const {
    const auto previousScene = Scenes::active();
    Scenes::setActive(_locationUnderwaterScene);
    SetLighting(true);

    const auto camera = _underwaterRefCamTransform->getComponent<Camera>();
    camera->cullingMask = LayerMask::named({"UnderWater"});
    camera->render();

    SetLighting();
    Scenes::setActive(previousScene);
}

void FishingGameManager::EnableFX(bool hd) const {
    if (!_environmentScene) return;
    if (const auto effects = findRoot(_environmentScene, FX_PARENT_OBJECT_NAME)) effects->setActive(hd);
}

} // namespace tidelark
