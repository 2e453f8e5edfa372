// How a draw meets what is already in the target, and when in the frame it happens.
#pragma once

#include <cstdint>

namespace tidelark {

/// `Alpha` and `Additive` take straight colours from the shader; `Premultiplied` takes them times their alpha.
enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
/// Front faces wind clockwise.
enum class CullMode { Back, Front, Off };
enum class Comparison { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilAction { Keep, Zero, Replace, Increment, Decrement, Invert };

struct DepthState {
    Comparison test = Comparison::LessEqual;
    bool write = true;

    bool isUsed() const { return write || test != Comparison::Always; }
    bool operator==(const DepthState&) const = default;
};

struct StencilState {
    int reference = 0;
    Comparison test = Comparison::Always;
    StencilAction onPass = StencilAction::Keep;
    StencilAction onFail = StencilAction::Keep;
    StencilAction onDepthFail = StencilAction::Keep;

    bool isUsed() const { return *this != StencilState{.reference = reference}; }
    bool operator==(const StencilState&) const = default;
};

struct RenderState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    DepthState depth;
    StencilState stencil;
    bool writeColor = true;
};

/// Lower queues are drawn first. The sky comes after `LastOpaque`.
namespace RenderQueue {
inline constexpr int Background = 1000, Opaque = 2000, Cutout = 2450, LastOpaque = 2500, Transparent = 3000,
                     Overlay = 4000;
}

enum class ClearFlags {
    None = 0,
    Color = 1,
    Depth = 2,
    ColorAndDepth = 3,
    Stencil = 4,
    ColorAndStencil = 5,
    DepthAndStencil = 6,
    All = 7
};

constexpr bool includes(ClearFlags flags, ClearFlags part) {
    return (int(flags) & int(part)) != 0;
}

} // namespace tidelark
