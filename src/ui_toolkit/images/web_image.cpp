/*
 * Shows a picture from the web or from the assets on an image. updateImage starts a load and hangs
 * a handler on it; the handler calls arrive, which puts the texture up and settles the promise the
 * caller got. setSprite first drops a web load under way, so that a late download cannot replace
 * the newer picture. currentTexturePromise and arrival describe the same load and must be set and
 * cleared together.
 */
#include "ui_toolkit/images/web_image.h"

#include "assets/asset_manager.h"
#include "engine/describe/describe.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE(WebImage, Component) {
    FIELDS(defaultImage, imageUrl, image);
    METHOD(setToDefaultImage);
}

/// Holds no promise of the load, so that one that never settles is still freed.
struct WebImage::Arrival final : Continuation {
    Handle<WebImage> image;
    Promise<> shown;

    Arrival(Handle<WebImage> image, Promise<> shown) : image(std::move(image)), shown(std::move(shown)) {}

    void settled(PromiseState& load) override {
        runGuarded([&] {
            if (image) image->arrive(load, shown);
        });
    }
};

// Nobody waits for this first load, so its failure is swallowed here.
void WebImage::onCreate() {
    if (!image) updateImage().catch_(noOwner, [] {}).done();
}

Task<> WebImage::setImageUrl(std::optional<std::string> url) {
    constexpr std::string_view insecure = "http:";
    // The colon keeps "https:" from matching, and what follows the scheme stays as it was.
    if (url && url->starts_with(insecure)) url->replace(0, insecure.size(), "https:");
    imageUrl = std::move(url);
    return updateImage();
}

Task<> WebImage::updateImage() {
    setToDefaultImage();
    if (!image) return Promise<>::rejected(NonFatalException("Missing Image Component!"));
    if (!imageUrl || imageUrl->empty())
        return Promise<>::rejected(
            NonFatalException(fmt::format("Could not find image - imageUrl is {}", imageUrl ? "EMPTY" : "NULL")));

    const auto load = AssetManager::instance()->loadTexture(*imageUrl);
    // This and arrival must be set before the handler is added: it may run at once, and arrive
    // ignores a load that is not the current one.
    currentTexturePromise = load;
    // Settled in arrive, so it stays open when another request replaces the load.
    const Promise<> shown;
    auto handler = std::make_unique<Arrival>(this, shown);
    arrival = handler.get();
    // Runs at once when the picture is already there.
    load.state().add(std::move(handler));
    return shown;
}

void WebImage::arrive(PromiseState& load, const Promise<>& shown) {
    if (!currentTexturePromise || &currentTexturePromise->state() != &load) return;
    arrival = nullptr;
    // Cleared before shown settles, as its listeners may request another picture; the local copy
    // keeps the result alive while it is read.
    const auto ended = *std::exchange(currentTexturePromise, std::nullopt);
    if (ended.isRejected()) return shown.reject(NonFatalException(ended.error().toString()));
    setTexture(ended.result());
    shown.resolve();
}

Task<> WebImage::setResourceImageDefaultOnFail(std::string resourceImagePath, CancellationToken cancellationToken) {
    // Cancelling does not stop the load, it keeps the sprite from being shown. A result without a
    // sprite shows the default.
    const auto show = [self = Handle(this), cancellationToken](const Ref<Sprite>& sprite) {
        if (self && !cancellationToken.isCancelled()) self->setSprite(sprite ? sprite : self->defaultImage);
    };
    return AssetManager::instance()->loadAsync<Sprite>(std::move(resourceImagePath)).then(noOwner, show);
}

Task<> WebImage::setImageWithDownloadSupport(const std::string& resourceImagePath,
                                             const std::string& resourceImagePath2, std::optional<std::string> url) {
    // Both asset paths are tried in order before the web is asked.
    for (const auto& path : {resourceImagePath, resourceImagePath2}) {
        if (const auto sprite = AssetManager::instance()->load<Sprite>(path)) {
            setSprite(sprite);
            return Promise<>::resolved();
        }
    }
    return url ? setImageUrl(std::move(url)) : Promise<>::rejected(Exception("Can't find image to download."));
}

void WebImage::setSprite(Ref<Sprite> sprite) {
    cleanup();
    applySprite(std::move(sprite));
}

void WebImage::setTexture(const Ref<Texture>& texture) {
    if (!texture) return;
    createdSprite = makeRef<Sprite>(texture);
    applySprite(createdSprite);
}

// Empty after setSprite, whose sprite was not made here from a texture.
Ref<Texture> WebImage::currentAssignedTexture() const {
    return createdSprite ? createdSprite->texture : nullptr;
}

void WebImage::applySprite(Ref<Sprite> sprite) {
    if (!image) image = getComponent<Image>();
    if (image) image->setSprite(std::move(sprite));
}

// The handler leaves the load with the promise: a download that nobody else waits for is then never fetched, and a
// list rebinding its rows leaves no handlers behind.
void WebImage::cleanup() {
    if (const auto load = std::exchange(currentTexturePromise, std::nullopt))
        load->state().take(std::exchange(arrival, nullptr));
    createdSprite = nullptr;
}

} // namespace tidelark
