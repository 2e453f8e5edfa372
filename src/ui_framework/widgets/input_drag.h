// Raises events for a drag of one finger anywhere on the screen, whether or not there is a control under it.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace tidelark {

class InputDrag : public Component {
public:
    enum class InteractionState { None, Down, Up };

    /// May refuse a drag that is about to begin.
    Callback<bool()> conditionsDelegate;
    /// A touch on the interface begins no drag.
    bool blockingUI = true;
    Event<> onDragBeginEvent;
    Event<> onDragUpdatedEvent;
    Event<> onDragEndEvent;
    /// That of the frame before, while the events are raised.
    std::optional<Vector2> previousMousePosition;

    /// These two follow a lone finger. The mouse counts as one.
    static std::optional<Vector2> getMousePosition();
    static InteractionState getMouseState();
    static bool isOverSceneNode(const Handle<Node>& node);

    bool isDragging() const { return _dragging; }
    /// Drops the drag without the end event.
    void reset() { _dragging = false; }

    void onUpdate() override;
    void onApplicationFocus(bool focused) override { reset(); }

private:
    bool mayBegin() const;

    bool _dragging = false;
};

} // namespace tidelark
