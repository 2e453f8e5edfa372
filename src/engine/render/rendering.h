// Drawing the scene. Nothing else in a frame needs a graphics context, so a run that asks for no picture has none.
#pragma once

#include "engine/object/object.h"
#include "engine/render/bitmap.h"

#include <unordered_set>

namespace tidelark {

class Camera;
class Material;
class Texture;
class Window;

/// Opaque ground that hides the sky from an eye above `level`, wherever one looks more than `hiddenBelow` degrees under
/// the horizon.
struct SkyGround {
    float level = 0;
    float hiddenBelow = 1;
};

/// Reset when the runtime ends.
struct RenderSettings {
    /// Below this level, shaders have the keyword `LOW_DETAIL` and a software renderer leaves edges unsmoothed.
    static constexpr int FullShaderLevel = 600;

    static RenderSettings& current();
    bool isLowDetail() const { return shaderLevel < FullShaderLevel; }

    /// The share of the screen's resolution at which a base camera draws its 3D view. The interface is never scaled.
    float renderScale = 1;
    int shaderLevel = FullShaderLevel;
    /// Drawn behind everything by base cameras that clear to the skybox.
    Ref<Material> skybox;
    /// Where the sky is left out, as the ground covers it there.
    std::optional<SkyGround> skyGround;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// All of these throw `DisplayUnavailable` when there is no OpenGL ES. A shader that fails is reported and left out.
namespace Rendering {

/// Draws every camera, at `Screen::size()`, into a picture that is kept off screen.
RenderStats drawFrame();
/// Shows the last frame drawn.
void present(Window& window);
/// Draws a frame and returns it.
Bitmap captureScreen();
/// Waits until the device has done all the drawing asked of it, which is what a timing must include.
void finishDrawing();
RenderStats lastFrameStats();

void drawCamera(const Camera& camera);
/// Brings a picture to the device ahead of its first draw, so that no frame that draws it has to. A packed one is
/// first unpacked on a thread: false until then, which a caller polls once a frame. True once it is there.
bool prepare(const Texture& texture);
/// Frees the device's copy of a picture that nothing draws now; a later draw brings it again, as the first did. Render
/// targets and pictures kept on the card alone, which only the device holds, keep theirs.
void release(const Texture& texture);
/// Does that for every packed picture on the device but those kept: for pictures that no screen shows any longer,
/// which are unpacked again from their files if they are shown again.
void releasePackedPicturesExcept(const std::unordered_set<const Texture*>& kept);

} // namespace Rendering

} // namespace tidelark
