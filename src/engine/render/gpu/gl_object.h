// Owns one OpenGL object. It may be dropped on any thread, and after its context has gone.
#pragma once

namespace tidelark {

class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { swap(other); }
    GlObject& operator=(GlObject&& other) noexcept {
        swap(other);
        return *this;
    }
    ~GlObject();

    operator unsigned() const { return _name; }

    /// Deletes what was dropped since the last call. Needs the context. True when that freed pixels.
    static bool deleteDropped();
    /// True once after pixels were freed, by whichever call: a drawn frame deletes what it let go of as it starts
    /// drawing, before the frame's end would learn of it.
    static bool takePixelsFreed();

private:
    void swap(GlObject& other) noexcept;

    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    unsigned _generation = 0;
};

} // namespace tidelark
