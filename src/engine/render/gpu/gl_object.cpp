#include "engine/render/gpu/gl_object.h"

#include "platform/display/graphics_context.h"

#include <epoxy/gl.h>

#include <mutex>
#include <utility>
#include <vector>

namespace tidelark {

namespace {

struct DroppedObjects {
    struct Entry {
        GlObject::Kind kind;
        unsigned name;
        unsigned generation;
    };
    std::mutex mutex;
    std::vector<Entry> entries;
    bool pixelsFreed = false;
};

// Never destroyed: static textures are dropped during exit, in no particular order.
DroppedObjects& dropped() {
    static thread_local auto* const objects = new DroppedObjects;
    return *objects;
}

} // namespace

GlObject::GlObject(Kind kind) : _kind(kind), _generation(GraphicsContext::generation()) {
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    if (_name == 0) return;
    const std::scoped_lock lock(dropped().mutex);
    dropped().entries.push_back({_kind, _name, _generation});
}

void GlObject::swap(GlObject& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_generation, other._generation);
}

bool GlObject::deleteDropped() {
    const std::scoped_lock lock(dropped().mutex);
    bool storage = false;
    for (const auto& [kind, name, generation] : dropped().entries) {
        if (generation != GraphicsContext::generation()) continue;
        storage |= kind == Kind::Texture || kind == Kind::Renderbuffer;
        switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        }
    }
    dropped().entries.clear();
    // A software renderer frees a deleted picture's or target's storage only once the drawing queued before is done;
    // left to itself, the samples of a 3D view's freed target stayed beside its next one for the rest of the session,
    // 20 MB more in about half of the tours at rest. Frames that free storage are few: one in ten while a long list is
    // flung past its pictures' budget, where each new row's picture takes an old one's place.
    if (storage) glFinish();
    dropped().pixelsFreed |= storage;
    return storage;
}

bool GlObject::takePixelsFreed() {
    const std::scoped_lock lock(dropped().mutex);
    return std::exchange(dropped().pixelsFreed, false);
}

} // namespace tidelark
