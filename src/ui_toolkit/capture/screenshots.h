// Two uses of a picture of the screen: a blurred backdrop, and a file for developers.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace tidelark {

class Image;

class ScreenshotToImage : public Component {
public:
    std::vector<Handle<Image>> images;
    /// The radius, in pixels of the shrunken picture.
    int blurriness = 5;
    float resolution = 0.1f;

    /// At the end of this frame.
    void UpdateScreenshot();
    /// A box filter along the rows, then along the columns. The result is opaque.
    static void blur(Bitmap& picture, int radius);

    void onEnable() override { UpdateScreenshot(); }
    void onDisable() override { stopAllRoutines(); }

private:
    Routine capture();
};

class SimpleScreenshot : public Component {
public:
    std::string screenshotName = "screenshot";
    /// Of the next file.
    int screenshotNumber = 1;

    /// Into "Screenshots" on the user's desktop. A failure is logged.
    void CaptureScreenshot();
};

} // namespace tidelark
