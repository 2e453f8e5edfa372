// Gives a particle emitter the size of a rectangle.
#pragma once

#include "engine/ui/rect_transform.h"

namespace tidelark {

class ParticleSystem;

class RectSizeToParticleSystem : public Component {
public:
    Handle<RectTransform> rectTransform;
    Handle<ParticleSystem> particles;
    /// Follow every change of size, and not only the size it has when enabled.
    bool runConstantly = false;

    void SetEmitterShapeSize();
    /// Takes the rectangle and the particles of its own node.
    void HookupSelf();

    void onEnable() override;
    void onUpdate() override;

private:
    void scheduleResize();

    Vector2 previousSize{};
    bool _scheduled = false;
};

} // namespace tidelark
