// States that decide the colours or the sprites of some graphics. Enabling one shows its active state again.
#pragma once

#include "engine/math/color.h"
#include "ui_toolkit/states/state_switcher.h"

namespace tidelark {

class Graphic;
class Image;
class Material;
class Sprite;

struct ColorStateManagerStateItem {
    Handle<Graphic> graphic;
    Color color = Color::white;
    /// Zero sets the colour at once.
    float tweenDuration = 0;
    // Counts only for a tween; a snap or a zero duration ignores it.
    float tweenDelay = 0;
    // Assigned whenever the state is entered, even when it is null.
    Ref<Material> material;
};

struct ColorStateManagerState {
    std::vector<ColorStateManagerStateItem> graphics;
    std::string stateName;
    // Fires before the items are applied.
    Event<> onStateEnter;
};

class ColorStateManager : public StateSwitcher {
public:
    // Starts at the first state, where the base has none, since GoToState ignores an index below
    // zero and enabling would show nothing.
    ColorStateManager() { activeState = 0; }

    std::vector<ColorStateManagerState> states;

    // The base's next, previous and random moves arrive here, and therefore tween.
    void GoToState(int requestedIndex) override { TweenToState(requestedIndex); }
    void GoToState(int requestedIndex, bool instant);
    void SnapToState(int index) { GoToState(index, true); }
    void TweenToState(int index) { GoToState(index, false); }
    // Works out the index itself, because the base's GoToNextState would tween.
    void SnapToNextState() { SnapToState(nextIndex()); }
    void SnapToPreviousState() { SnapToState(previousStateIndex()); }
    void TweenToNextState() { GoToNextState(); }
    void TweenToPreviousState() { GoToPreviousState(); }
    void TweenToRandomState() { GoToRandomState(); }

    void onEnable() override;
    void onDisable() override;

private:
    // Bounds isState and the wrapping: with three states, next from 2 is 0 and previous from 0 is
    // 2.
    int stateCount() const override { return int(states.size()); }
};

struct ImageStateManagerStateItem {
    Handle<Image> image;
    Ref<Sprite> sprite;
};

struct ImageStateManagerState {
    std::vector<ImageStateManagerStateItem> images;
    std::string stateName;
    Event<> onStateEnter;
};

class ImageStateManager : public StateSwitcher {
public:
    ImageStateManager() { activeState = 0; }

    std::vector<ImageStateManagerState> states;

    void GoToState(int requestedIndex) override;
    // Sprites have no tween, so the change is immediate.
    void TweenToState(int index) { GoToState(index); }

    void onEnable() override;

private:
    int stateCount() const override { return int(states.size()); }
};

} // namespace tidelark
