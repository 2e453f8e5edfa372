// The base of everything that scrolls: its node is the viewport, which it clips. It follows drags and the wheel,
// coasts, and glides to a target, all in real time. A subclass says how long the content is and moves it.
#pragma once

#include "engine/ui/controls/scroll_motion.h"
#include "engine/ui/pointer/touch_area.h"

namespace tidelark {

class Scrollbar;

class Scroller : public TouchArea, public DragHandler, public WheelHandler {
public:
    Axis direction = Axis::Vertical;
    /// Whether the player can move it; code always can.
    bool draggable = true;
    bool elastic = true;
    bool inertia = true;
    Handle<Scrollbar> scrollbar;
    /// With the normalised position, whenever the content has moved or changed its length.
    Event<float> onScrolled;
    /// The player has let go; the velocity is that of the throw.
    Signal<> onReleased;

    float viewLength() const { return along(rect().size(), direction); }
    virtual double contentLength() const = 0;

    /// How far the content has moved from its start, which is its top or its left.
    double offset() const { return _motion.offset; }
    double maxOffset() const { return std::max(contentLength() - viewLength(), 0.0); }
    /// Stops, and jumps as near to it as the ends allow.
    void setOffset(double offset);
    /// 0 is the left or the bottom and 1 the right or the top. Content that fits is at its start.
    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    void jumpToStart() { setOffset(0); }

    /// Replaces a running glide. `target` is asked in every frame, as the content may change on the way. Gives true on
    /// arrival, and false when a drag, a jump, a stop or another glide came first.
    Task<bool> glideTo(Callback<double()> target, float seconds);
    Task<bool> glideTo(double target, float seconds);
    bool isGliding() const { return _glide.has_value(); }
    /// The outcome of the running glide; true at once when there is none.
    Task<bool> glideOutcome() const;

    bool isDragging() const { return _dragPointer.has_value(); }
    /// By a finger on the content or on the scrollbar.
    bool isHeld() const;
    /// Of the offset, in units a second.
    float velocity() const { return _motion.velocity; }
    void stopMovement();

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    bool catchesTouch(const PointerEvent& event) override;
    bool acceptsDrag(const PointerEvent& event) const override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;

protected:
    /// Puts the content where `offset()` says.
    virtual void moveContent() = 0;

    /// Moves the content and tells the listeners, when anything has changed.
    void showOffset();
    /// Makes the next `showOffset` do so in any case.
    void markContentChanged() { _shown.reset(); }
    /// For content that grew or shrank before the viewport: what is in view stays, and so do drag, glide and speed.
    void shiftOffset(double distance);
    /// After the content has shrunk: back inside the ends at once, unless a finger holds it.
    void keepWithinEnds();
    void dropVelocity() { _motion.velocity = 0; }
    /// What the offset grows by when the content moves that way in the viewport's space.
    float forward(Vector2 way) const { return direction == Axis::Horizontal ? -way.x : way.y; }

private:
    struct Glide {
        Callback<double()> target;
        double from = 0;
        float seconds = 0;
        float elapsed = 0;
        Promise<bool> outcome;
    };
    struct Shown {
        double offset, contentLength;
        float viewLength;

        bool operator==(const Shown&) const = default;
    };

    void updateLimits();
    void advanceGlide(float seconds);
    void endGlide(bool arrived);
    bool isInsideCrosswiseScroller() const;

    ScrollMotion _motion;
    std::optional<Glide> _glide;
    std::optional<int> _dragPointer;
    std::optional<Shown> _shown;
};

} // namespace tidelark
