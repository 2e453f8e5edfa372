/*
 * Checks keyframe tracks and samples them. validate() must pass before sample() runs, because
 * reading a key divides by the number of times and has room for four numbers. Sampling finds the
 * keys on either side of a time, eases the fraction between them and blends as the interpolation
 * asks, with rotations handled apart.
 */
#include "engine/animation/clip_track.h"

#include "engine/math/rotation.h"
#include "platform/errors.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

Vector4 valueOfKey(const ClipTrack& track, std::size_t key) {
    const std::size_t width = track.values.size() / track.times.size();
    if (width == 1) return Vector4(track.values[key]);
    Vector4 value(0, 0, 0, 1);
    std::copy_n(&track.values[key * width], width, &value.x);
    return value;
}

/// Level at the first and last key.
Vector4 slopeAtKey(const ClipTrack& track, std::size_t key) {
    if (key == 0 || key + 1 == track.times.size()) return Vector4(0);
    return (valueOfKey(track, key + 1) - valueOfKey(track, key - 1)) / (track.times[key + 1] - track.times[key - 1]);
}

} // namespace

void ClipTrack::validate() const {
    const std::size_t width = times.empty() ? 0 : values.size() / times.size();
    // Catches empty tracks as well as uneven ones: 5 values over 2 times give a width of 2, and 2
    // * 2 is not 5.
    if (width < 1 || width > 4 || width * times.size() != values.size())
        throw InvalidArgument(fmt::format("The track '{}' needs one to four values for each time", property));
    if (property == "rotation" && width != 4)
        throw InvalidArgument("A 'rotation' track holds quaternions; for degrees use 'euler'");
    if (!std::ranges::all_of(times, [](float time) { return std::isfinite(time); }) || !std::ranges::is_sorted(times))
        throw InvalidArgument(fmt::format("The times of the track '{}' must rise", property));
}

Vector4 ClipTrack::sample(float time) const {
    // The first key strictly after `time`, so the span below stays above 0 even where times
    // repeat. With keys at 0, 1, 1 and 2, sampling at 1 starts from the later twin.
    const auto next = std::size_t(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return valueOfKey(*this, 0);
    const Vector4 from = valueOfKey(*this, next - 1);
    if (next == times.size() || interpolation == Interpolation::Step) return from;

    const Vector4 to = valueOfKey(*this, next);
    const float span = times[next] - times[next - 1];
    const float t = evaluateEase(ease, (time - times[next - 1]) / span), rest = 1 - t;
    // Flipping `to` onto the side of `from` takes the shorter way round. Smooth rotation tracks
    // end here too and blend linearly.
    if (property == "rotation") return lerpUnclamped(from, to * signOf(glm::dot(from, to)), t);
    if (interpolation == Interpolation::Linear) return lerpUnclamped(from, to, t);
    // A cubic Hermite curve: the second part bends it to the slopes at both keys and is 0 at t = 0
    // and t = 1.
    return lerpUnclamped(from, to, t * t * (3 - 2 * t)) +
           span * t * rest * (slopeAtKey(*this, next - 1) * rest - slopeAtKey(*this, next) * t);
}

} // namespace tidelark
