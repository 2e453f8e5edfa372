// Shows the part of a controller's blurred snapshot that lies beneath this rectangle.
#pragma once

#include "engine/ui/graphic.h"

namespace tidelark {

class UIBackgroundBlurController;

class BlurredRawImageBackground : public Graphic {
public:
    /// The snapshot, or plain white until there is one.
    Ref<Texture> mainTexture() const;
    void SetNativeSize();

    void onStart() override;
    void onUpdate() override;

    /// The nearest one above, unless it is set.
    Handle<UIBackgroundBlurController> controller;

private:
    void buildMesh(UiMesh& mesh) override;

    std::uint32_t _builtTransform = 0;
    Handle<Texture> _builtTexture;
};

} // namespace tidelark
