// Small animations that run by themselves.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"

namespace tidelark {

/// Takes an image through a list of colours, by itself or a step at a time.
class ColorCycle : public Component {
public:
    /// That of its node, unless another is named.
    Handle<Image> cycleTarget;
    std::vector<Color> colors;
    Color defaultColor = Color::white;
    float colorChangeInterval = 1;

    void setDefaultColor(Color color);
    void startAutoCycle();
    /// Back to the default colour.
    void stopAutoCycle() { replaceTween(tweenColor(defaultColor)); }
    void nextColor();
    bool isCycling() const { return _cycling; }

    void onCreate() override;

private:
    Tween tweenColor(Color color);
    void replaceTween(Tween tween);

    Tween _tween;
    bool _cycling = false;
    int currentColorIndex = 0;
};

/// Clockwise.
class RectSpinner : public Component {
public:
    float rotationsPerMinute = 10;

    void onUpdate() override;
};

/// Flips the image of its node through a list of sprites.
class SpriteAnimator : public Component {
public:
    std::vector<Ref<Sprite>> sprites;
    float frameSeconds = 1;
    bool loop = false;

    void onUpdate() override;

private:
    double _elapsed = 0;
};

/// Destroys its node when that node's particle system has played out.
class ParticleSystemAutoDestroy : public Component {
public:
    void onUpdate() override;
};

} // namespace tidelark
