// A texture that cameras and passes draw into.
#pragma once

#include "engine/render/texture.h"

#include <optional>

namespace tidelark {

/// `PackedFloat` has 11, 11 and 10 bits and no alpha. A driver that cannot draw into it gets `Rgba8`.
enum class TargetFormat { Rgba8, PackedFloat };

struct TargetSettings {
    TargetFormat format = TargetFormat::Rgba8;
    /// With depth come eight bits of stencil.
    bool depth = false;
    bool multisampled = false;

    bool operator==(const TargetSettings&) const = default;
};

class RenderTarget : public Texture {
public:
    /// Starts transparent. A side below one pixel becomes one.
    explicit RenderTarget(Vector2Int size, TargetSettings settings = {});

    const TargetSettings& targetSettings() const { return _targetSettings; }
    /// Takes effect when the target is next used, so it needs no graphics context.
    void clear(Color color) { _pendingClear = color; }
    /// Waits for what was drawn and copies it back.
    Bitmap read() const;
    /// The same, as it would look over black.
    Bitmap readOpaque() const;

private:
    friend class GpuTexture;

    TargetSettings _targetSettings;
    mutable std::optional<Color> _pendingClear;
};

} // namespace tidelark
