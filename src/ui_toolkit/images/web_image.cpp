#include "ui_toolkit/images/web_image.h"

#include "assets/asset_manager.h"
#include "engine/describe/describe.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

DESCRIBE(WebImage, Component) {
    FIELDS(defaultImage, imageUrl, image);
    METHOD(setToDefaultImage);
}

void WebImage::onCreate() {
    if (!image) updateImage().catch_(noOwner, [] {}).done();
}

Task<> WebImage::setImageUrl(std::optional<std::string> url) {
    constexpr std::string_view insecure = "http:";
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
    currentTexturePromise = load;
    const Promise<> shown;
    // Known by its state alone: a handler that held its own promise would never be freed.
    load.continueWith(this,
                      [this, shown, state = &load.state()] {
                          if (!currentTexturePromise || &currentTexturePromise->state() != state) return;
                          const auto ended = *std::exchange(currentTexturePromise, std::nullopt);
                          if (ended.isRejected()) return shown.reject(NonFatalException(ended.error().toString()));
                          setTexture(ended.result());
                          shown.resolve();
                      })
        .done();
    return shown;
}

Task<> WebImage::setResourceImageDefaultOnFail(std::string resourceImagePath, CancellationToken cancellationToken) {
    const auto show = [self = Handle(this), cancellationToken](const Ref<Sprite>& sprite) {
        if (self && !cancellationToken.isCancelled()) self->setSprite(sprite ? sprite : self->defaultImage);
    };
    return AssetManager::instance()->loadAsync<Sprite>(std::move(resourceImagePath)).then(noOwner, show);
}

Task<> WebImage::setImageWithDownloadSupport(const std::string& resourceImagePath,
                                             const std::string& resourceImagePath2, std::optional<std::string> url) {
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

Ref<Texture> WebImage::currentAssignedTexture() const {
    return createdSprite ? createdSprite->texture : nullptr;
}

void WebImage::applySprite(Ref<Sprite> sprite) {
    if (!image) image = getComponent<Image>();
    if (image) image->setSprite(std::move(sprite));
}

void WebImage::cleanup() {
    currentTexturePromise.reset();
    createdSprite = nullptr;
}

} // namespace tidelark
