// Reports, in every frame, whether its rectangle overlaps that of the nearest target above it.
#pragma once

#include "engine/ui/rect_transform.h"

namespace tidelark {

class Toggle;

class RectOverlapTarget : public Component {};

class RectOverlapEvent : public Component {
public:
    Event<> onOverlapTrue;
    Event<> onOverlapFalse;
    Handle<Toggle> toggle;

    void onCreate() override;
    void onUpdate() override;

private:
    Handle<RectTransform> myRect;
    Handle<RectTransform> targetRect;
};

} // namespace tidelark
