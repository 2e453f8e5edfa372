// Pictures to share: a texture with a text drawn over it, by way of a canvas and a camera that the player never sees.
#pragma once

#include "engine/async/promise.h"

namespace tidelark {

class Canvas;
class Image;
class Texture;

struct CustomScreenshot {
    /// Needs the nodes "HiddenScreenshotCanvas/Image/CodeText" and the camera "HiddenScreenshotCam".
    static Ref<Texture> overlayText(const Ref<Texture>& texture, std::string_view textToAdd);
    static Ref<Texture> captureHiddenScreenshotCanvasImage(const Handle<Canvas>& screenshotCanvas,
                                                           const Handle<Image>& img);
    /// Not cached. Empty on any failure.
    static Task<Ref<Texture>> downloadImage(std::string url);
};

} // namespace tidelark
