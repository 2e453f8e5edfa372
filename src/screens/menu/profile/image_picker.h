// The player's picture on the settings panel: replaces it with a square cut from a picture of their own, or restores
// the default. Its node also has a WebImage.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class SocialUserServiceApi;
class Texture;

class ImagePicker : public Component {
public:
    struct Response {
        /// What to upload.
        Ref<Texture> loadedTexture;
        std::optional<std::string> errorMsg;
        bool cancelled = false;
    };

    /// The whole dialogue.
    Task<> changeImage();

private:
    DESCRIBED;

    bool hasCustomImage() const;
    Task<> removeImage();
    Task<> replaceImage();
    Task<Response> pickImage();
    Ref<Texture> processTexture(const Ref<Texture>& texture) const;
    Task<> upload(Ref<Texture> texture);
    void showSavedImage() const;
    static Task<> explainPickerError();

    /// Where uploaded pictures are served. A path is taken from the configuration's address.
    std::string customImagePrefix;
    Needs<SocialUserServiceApi> socialUserService;
};

} // namespace tidelark
