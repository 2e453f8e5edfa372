// Fills the Image of its node from a URL or a resource path. The default shows at once and stays if nothing better
// comes; a picture that arrives after something else was asked for is ignored, and its promise never settles.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/scene/component.h"

namespace tidelark {

class Image;
class Sprite;
class Texture;

class WebImage : public Component {
public:
    Ref<Sprite> defaultImage;
    /// The last one asked for. One that a template sets starts loading at creation.
    std::optional<std::string> imageUrl;
    /// Found on the node when unset.
    Handle<Image> image;

    /// "http:" becomes "https:". Rejects with a NonFatalException when there is no URL; a failed download resolves. A
    /// caller that does not wait ends it with `.catch_(noOwner, [] {}).done()`: the default picture stays.
    Task<> setImageUrl(std::optional<std::string> url);
    Task<> updateImage();
    Task<> setResourceImageDefaultOnFail(std::string resourceImagePath, CancellationToken cancellationToken = {});
    /// The first of the three that gives a picture.
    Task<> setImageWithDownloadSupport(const std::string& resourceImagePath, const std::string& resourceImagePath2,
                                       std::optional<std::string> url);
    void setSprite(Ref<Sprite> sprite);
    void setToDefaultImage() { setSprite(defaultImage); }
    /// Unlike the others, this leaves a running download to replace it.
    void setTexture(const Ref<Texture>& texture);

    Ref<Texture> currentAssignedTexture() const;
    bool isFetching() const { return currentTexturePromise.has_value(); }
    void cleanup();

    void onCreate() override;
    void onDestroy() override { cleanup(); }

private:
    struct Arrival;

    void applySprite(Ref<Sprite> sprite);
    void arrive(PromiseState& load, const Promise<>& shown);

    std::optional<Promise<Ref<Texture>>> currentTexturePromise;
    /// Its handler on that promise, taken off again with it.
    const Continuation* arrival = nullptr;
    Ref<Sprite> createdSprite;
};

} // namespace tidelark
