// How far a list item has opened or closed: 0 is collapsed and 1 expanded. It runs by the frame's clock and slows out.
#pragma once

namespace tidelark {

class ExpandAnimation {
public:
    enum class Clock { Game, Real };

    ExpandAnimation(Clock clock, float seconds, int itemIndex, float initialAmount, float targetAmount);

    int itemIndex() const { return _itemIndex; }
    bool isExpanding() const { return _target > _initial; }
    bool isDone() const { return progress() >= 1; }
    float amount() const;
    /// The same way, backwards.
    float inverseAmount() const;
    void forceDone() { _seconds = 0; }

private:
    double now() const;
    float progress() const;

    Clock _clock;
    double _start;
    float _seconds;
    int _itemIndex;
    float _initial, _target;
};

} // namespace tidelark
