// The tween of one value, and the types that it can blend.
#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/rotation.h"
#include "engine/tween/tween_state.h"

namespace tidelark {

/// Gives exactly `to` at 1.
template <class T>
T blendValues(const T& from, const T& to, float progress) {
    // Computing the end value could miss it by a rounding error.
    if (progress == 1) return to;
    // Blending in double keeps unsigned types from wrapping when `to` is the smaller. From 0 to
    // 10, a progress of 0.27 gives 2.7 and so 3.
    if constexpr (std::is_integral_v<T>) return T(roundToInt64(blendValues(double(from), double(to), progress)));
    else if constexpr (std::is_same_v<T, Quaternion>) return slerpUnclamped(from, to, progress);
    else if constexpr (std::is_same_v<T, Color32>) return blendValues<Color>(from, to, progress);
    else if constexpr (std::is_same_v<T, Rect>)
        return Rect::fromMinSize(blendValues(from.min(), to.min(), progress),
                                 blendValues(from.size(), to.size(), progress));
    else return from + (to - from) * progress;
}

// Reads the start value through `_get` when it first moves, then hands blended values to `_set`.
// Progress may leave 0..1: halfway through the second Incremental pass it is 1.5, which takes 0 to
// 10 on to 15.
template <class T, class Get, class Set>
class ValueTween final : public TweenState {
public:
    ValueTween(Owner owner, float seconds, Get get, Set set, T to)
        : TweenState(std::move(owner), seconds), _get(std::move(get)), _set(std::move(set)), _to(to) {}

private:
    void begin() override { _from = _get(); }

    void show(Moment moment, Notify) override {
        T value = blendValues(_from, _to, progressAt(moment));
        if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
            if (snapping) value = glm::round(value);
        }
        // The setter may let go of the last other reference to the owner, which has to live until
        // the call returns.
        const RefBase keptOwner = owner.retain();
        _set(value);
    }

    Get _get;
    Set _set;
    T _from{}, _to;
};

} // namespace tidelark
