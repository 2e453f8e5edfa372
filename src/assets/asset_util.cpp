/*
 * Frees assets that nothing uses any more, reports what that saved, and describes or keeps scene
 * nodes. cleanupAssets runs the sequence: a first heap reading, the optional releases, the
 * optional trim, then a second reading, all carried in one MemoryStats value. To decide which
 * packed pictures may go, it has LoadedPictures walk the global shader properties, the skybox, the
 * text sprites and the loaded scenes. The resulting set is built and used within a single
 * statement, so it never describes an earlier frame.
 */
#include "assets/asset_util.h"

#include "assets/asset_manager.h"
#include "assets/streamed/streamed_assets.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "engine/content/resources.h"
#include "engine/object/cached_cast.h"
#include "engine/render/light.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_sprites.h"
#include "engine/ui/graphics/image.h"
#include "platform/display/graphics_context.h"
#include "platform/heap.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

/// Every picture that a node of a loaded scene may draw, shown or hidden, and those that every camera may.
class LoadedPictures {
public:
    // Collects everything at construction. A picture counts as shown only if this walk reaches it,
    // so a new kind of component that draws a texture needs its own branch in add, or its picture
    // is left out of the set.
    LoadedPictures() {
        addFrom(ShaderGlobals::properties());
        addMaterial(RenderSettings::current().skybox);
        // Any text may show these.
        if (isResourceLoaded(typeid(TextSprites), "text_sprites"))
            for (const auto& entry : loadResource<TextSprites>("text_sprites")->sprites)
                if (entry.sprite) add(entry.sprite->texture);
        for (const auto& scene : Scenes::all())
            for (const auto& root : scene->roots()) addBelow(*root);
    }

    // The pointers only identify textures and do not keep them alive, so the set must not outlive
    // the walk by long. A picture used by many nodes is one entry.
    std::unordered_set<const Texture*> pictures;

private:
    void add(const Ref<Texture>& texture) {
        if (texture) pictures.insert(texture.get());
    }
    void addFrom(const PropertyBlock& block) {
        // A block's values have several types; get_if gives null for those that are not textures,
        // which skips them.
        for (const auto& [property, value] : block)
            if (const auto* texture = std::get_if<Ref<Texture>>(&value)) add(*texture);
    }
    void addMaterial(const Ref<Material>& material) {
        if (material) addFrom(material->properties);
    }

    // Walked by hand, with cached casts: screens hold thousands of components.
    void addBelow(const Node& node) {
        for (const auto& component : node.components()) add(*component);
        for (const auto& child : node.childList()) addBelow(*child);
    }
    void add(Component& component) {
        // A component takes one of three branches: graphic, renderer or skybox. Within a branch
        // the tests are separate, because a graphic's material and its own picture can be
        // different textures and both must be kept.
        if (const auto* graphic = cachedCast<Graphic>(&component)) {
            addMaterial(graphic->material);
            if (const auto* image = cachedCast<const Image>(graphic); image && image->sprite())
                add(image->sprite()->texture);
            if (const auto* raw = cachedCast<const RawImage>(graphic)) add(raw->texture());
        } else if (const auto* renderer = cachedCast<Renderer>(&component)) {
            // A renderer can draw from its own property block, from each of its materials and from
            // the textures of its mesh or particle system, so all of these are gathered.
            addFrom(renderer->properties);
            for (const auto& material : renderer->materials) addMaterial(material);
            if (const auto* mesh = cachedCast<const MeshRendererBase>(renderer))
                for (const auto& texture : mesh->textures) add(texture);
            if (const auto* particles = cachedCast<const ParticleSystem>(renderer)) add(particles->texture());
        } else if (const auto* sky = cachedCast<Skybox>(&component)) {
            addMaterial(sky->material);
        }
    }
};

} // namespace

void AssetUtil::MemoryStats::start() {
    startTime = TimeUtil::now();
    memBefore = heapBytesInUse();
}

void AssetUtil::MemoryStats::stop() {
    endTime = TimeUtil::now();
    memAfter = heapBytesInUse();
    // Positive when the heap shrank. It is negative when other work allocated more in the meantime
    // than was freed, which is why getSizeString compares absolute values.
    memReleased = memBefore - memAfter;
}

// The limits themselves belong to the larger unit: 1023 gives "1023B", 1024 gives "1.00KB", 1536
// gives "1.50KB" and -2097152 gives "-2.00MB".
std::string AssetUtil::MemoryStats::getSizeString(int64_t bytes) {
    constexpr int64_t kilobyte = 1024;
    constexpr int64_t megabyte = 1024 * kilobyte;
    if (std::abs(bytes) < kilobyte) return fmt::format("{}B", bytes);
    if (std::abs(bytes) < megabyte) return fmt::format("{:.2f}KB", float(bytes) / kilobyte);
    return fmt::format("{:.2f}MB", float(bytes) / megabyte);
}

std::string AssetUtil::MemoryStats::toString() const {
    return fmt::format("MemoryStats for ({}):{}{}(memBefore={})(memAfter={})(memReleased={})(timeRequired={}ms)",
                       location, garbageCollected ? "(garbage collected)" : "",
                       resourcesUnloaded ? "(resources unloaded)" : "", getSizeString(memBefore),
                       getSizeString(memAfter), getSizeString(memReleased), (endTime - startTime).totalMilliseconds());
}

void AssetUtil::SafeDontDestroyOnLoad(const Handle<Node>& sceneNode) {
    Scenes::keepAcrossLoads(sceneNode);
}

std::string AssetUtil::getOwnerString(const Handle<Node>& sceneNode) {
    constexpr int mostNames = 50;
    std::string names;
    auto node = sceneNode;
    // Climbs from the node to its root and puts each name in front: "Title", then "Panel::Title",
    // then "Root::Panel::Title". Only the first name goes in without a separator. An empty handle
    // gives an empty string.
    for (int count = 0; node && count < mostNames; ++count, node = node->parent())
        names.insert(0, count == 0 ? node->name : node->name + "::");
    return names;
}

Task<AssetUtil::MemoryStats> AssetUtil::cleanupAssets(std::string location, bool unloadUnusedAssets,
                                                      bool garbageCollect) {
    // The flags follow the order of the struct's fields, garbage collection first, which is the
    // reverse of this method's parameters.
    MemoryStats stats{std::move(location), garbageCollect, unloadUnusedAssets};
    stats.start();
    if (unloadUnusedAssets) {
        // The first reading precedes this wait, so the report's time includes it, and its sizes
        // include whatever else the game allocates or frees meanwhile.
        co_await nextFrame();
        releaseUnusedResources();
        if (const auto assets = AssetManager::instance()) assets->streamedAssets().releaseUnshownPictures();
        // Caches keep many a picture for screens that have closed; its file stays, and is unpacked if it shows again.
        if (GraphicsContext::generation() != 0) Rendering::releasePackedPicturesExcept(LoadedPictures().pictures);
    }
    // Comes after the releases, so that the memory they freed can be part of what is handed back,
    // and before stop, so that its time is counted.
    if (garbageCollect) trimHeap();
    stats.stop();
    co_return stats;
}

} // namespace tidelark
