#include "platform/display/graphics_context.h"

#include <dlfcn.h>
#include <epoxy/egl.h>

#include <atomic>

namespace tidelark::GraphicsContext {

namespace {

thread_local unsigned current = 0;
// Process-wide: contexts of every game count on from it.
std::atomic<unsigned> lastGeneration = 0;

// libepoxy aborts the process when a library is missing, so look first.
bool driversInstalled() {
    return dlopen("libEGL.so.1", RTLD_LAZY) && dlopen("libGLESv2.so.2", RTLD_LAZY);
}

// The context lasts as long as the process: starting a driver costs far more than any one picture.
bool createSurfaceless() {
    if (!driversInstalled() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) return false;
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

} // namespace

void require() {
    if (current != 0) return;
    if (!createSurfaceless())
        throw DisplayUnavailable("OpenGL ES 3 is not available: install libegl-mesa0, libgles2 and libgl1-mesa-dri.");
    adopted();
}

unsigned generation() {
    return current;
}

void adopted() {
    current = ++lastGeneration;
}

void lost() {
    current = 0;
}

} // namespace tidelark::GraphicsContext
