/*
 * Computes eased progress by looking up a plain function in a table indexed by the Ease value. The
 * In shapes are written out, and templates derive the Out, InOut and flashing forms from them.
 * evaluateEase settles both ends itself, so the functions need not be exact there.
 */
#include "engine/tween/ease.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"

namespace tidelark {
namespace {

// Each shape is written in its In form; the other two are mirrored from it.
float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float quart(float t) {
    return quad(quad(t));
}
float quint(float t) {
    return quart(t) * t;
}
float expo(float t) {
    // Subtracting 1 and dividing by 1023, which is 2^10 - 1, makes the curve run from 0 to 1.
    return (std::exp2(10 * t) - 1) / 1023;
}
float circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float elastic(float t) {
    // The cosine reaches 1 at the end, together with expo. Before that it swings with a period of
    // 0.3 inside expo's growing envelope.
    return expo(t) * std::cos((1 - t) * 2 * pi / 0.3f);
}

float back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

/// A ball dropped from 1 that keeps half its speed at each bounce, played backwards.
float bounce(float t) {
    const float time = (1 - t) * 2.75f;
    // Each arc is a parabola with its speed as half width and its speed squared as height. At t =
    // 0, time is 2.75, the loop ends with peak time 2.625 and speed 0.125, and the result is 0.
    float peakTime = 0, speed = 1;
    for (int bounces = 0; bounces < 3 && time > peakTime + speed; ++bounces) {
        peakTime += speed * 1.5f;
        speed /= 2;
    }
    return speed * speed - quad(time - peakTime);
}

float flash(float t) {
    return pingPong(t * 3, 1);
}

template <float (*shape)(float)>
float out(float t) {
    return 1 - shape(1 - t);
}

template <float (*shape)(float)>
float inOut(float t) {
    // The shape at half size, then its mirror image: for quad, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

template <float (*shape)(float)>
float flashing(float t) {
    return shape(flash(t));
}

float linear(float t) {
    return t;
}

// clang-format off
constexpr float (*easeFunctions[])(float) = {
    linear,
    sine, out<sine>, inOut<sine>,
    quad, out<quad>, inOut<quad>,
    cubic, out<cubic>, inOut<cubic>,
    quart, out<quart>, inOut<quart>,
    quint, out<quint>, inOut<quint>,
    expo, out<expo>, inOut<expo>,
    circ, out<circ>, inOut<circ>,
    elastic, out<elastic>, inOut<elastic>,
    back, out<back>, inOut<back>,
    bounce, out<bounce>, inOut<bounce>,
    flash, flashing<quad>, flashing<out<quad>>, flashing<inOut<quad>>,
};
// clang-format on
static_assert(std::size(easeFunctions) == std::size_t(Ease::Custom));

} // namespace

DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce, Flash, InFlash, OutFlash, InOutFlash, Custom);

float evaluateEase(Ease ease, float t) {
    // Rounding could miss the ends, and circ beyond 1 would take the root of a negative number.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto index = std::size_t(ease);
    // Custom comes one past the table's last index, so it gives t unchanged.
    return index < std::size(easeFunctions) ? easeFunctions[index](t) : t;
}

} // namespace tidelark
