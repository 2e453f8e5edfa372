/*
 * Takes pictures of the screen for two components. One waits for the end of the frame, shrinks and
 * blurs the picture, and shares a single sprite among its images; the other writes a numbered PNG
 * file at once.
 */
#include "ui_toolkit/capture/screenshots.h"

#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE(ScreenshotToImage, Component) {
    FIELDS(images, blurriness, resolution);
    METHOD(UpdateScreenshot);
}

DESCRIBE(SimpleScreenshot, Component) {
    FIELDS(screenshotName, screenshotNumber);
    METHOD(CaptureScreenshot);
}

namespace {

// Blurs one row or column, chosen by `step`, with a running sum, so the cost for each pixel does
// not grow with the radius. With radius 1, the values 0, 30, 60 become 10, 30, 50.
void blurLine(Bitmap& picture, Vector2Int first, Vector2Int step, int length, int radius) {
    // The line is copied first, since the window still needs old values of pixels that have been
    // overwritten.
    std::vector<glm::ivec3> line;
    for (int at = 0; at < length; ++at) {
        const Color32 pixel = picture.pixel(first.x + at * step.x, first.y + at * step.y);
        line.emplace_back(pixel.r, pixel.g, pixel.b);
    }
    // Positions beyond the ends repeat the edge pixel, so the divisor is the same everywhere.
    const auto read = [&](int at) { return line[std::clamp(at, 0, length - 1)]; };

    glm::ivec3 sum(0);
    for (int at = -radius; at <= radius; ++at) sum += read(at);
    for (int at = 0; at < length; ++at) {
        const glm::u8vec3 mean = sum / (2 * radius + 1);
        picture.setPixel(first.x + at * step.x, first.y + at * step.y, {mean.r, mean.g, mean.b, 255});
        sum += read(at + radius + 1) - read(at - radius);
    }
}

} // namespace

void ScreenshotToImage::blur(Bitmap& picture, int radius) {
    for (int y = 0; y < picture.height(); ++y) blurLine(picture, {0, y}, {1, 0}, picture.width(), radius);
    for (int x = 0; x < picture.width(); ++x) blurLine(picture, {x, 0}, {0, 1}, picture.height(), radius);
}

void ScreenshotToImage::UpdateScreenshot() {
    if (images.empty()) return;
    // Drops a capture that is still waiting, so repeated calls in one frame take one picture.
    stopAllRoutines();
    capture();
}

Routine ScreenshotToImage::capture() {
    co_await endOfFrame();
    const Bitmap screen = Rendering::captureScreen();
    // Very small results are raised to one pixel, so neither side becomes 0.
    const auto shrunk = [&](int pixels) { return std::max(roundToInt(float(pixels) * resolution), 1); };
    Bitmap picture = screen.resized(shrunk(screen.width()), shrunk(screen.height()));
    if (blurriness >= 1) blur(picture, blurriness);

    const auto sprite = makeRef<Sprite>(makeRef<Texture>(std::move(picture)));
    for (const auto& image : images)
        if (image) image->setSprite(sprite);
}

void SimpleScreenshot::CaptureScreenshot() {
    try {
        const char* const home = std::getenv("HOME");
        const auto file = Path(home ? home : ".") / "Desktop/Screenshots" /
                          fmt::format("{}_{}.png", screenshotName, screenshotNumber);
        writeFileAtomically(file, Rendering::captureScreen().encodePng());
        // Reached only if the write did not throw, so a failed number is used again.
        ++screenshotNumber;
    } catch (const std::exception& error) {
        logError("{}", error.what());
    }
}

} // namespace tidelark
