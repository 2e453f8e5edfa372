/*
 * Measures, for each pixel of a coverage image, the distance to the shape and to its outside, and
 * averages the difference of the two over blocks into a smaller field. The distances are kept
 * squared until both the columns and the rows have been gone through.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace tidelark {
namespace {

// Marks a pixel with no known distance; spreadAlong raises no parabola there.
constexpr float far = 1e12f;

/// Felzenszwalb and Huttenlocher's exact transform: along each row and column, the lower envelope of the parabolas
/// that stand on the squared distances known so far.
class SquaredDistances {
public:
    explicit SquaredDistances(Vector2Int size)
        : values(std::size_t(size.x) * size.y),
          _size(size),
          _line(std::max(size.x, size.y)),
          _apexes(_line.size()),
          _starts(_line.size() + 1) {}

    void spread() {
        for (int x = 0; x < _size.x; ++x) spreadAlong(&values[x], _size.x, _size.y);
        for (int y = 0; y < _size.y; ++y) spreadAlong(&values[std::size_t(y) * _size.x], 1, _size.x);
    }

    std::vector<float> values;

private:
    void spreadAlong(float* first, int stride, int length) {
        // The index of the last parabola in the envelope. If it stays at -1, the line holds no
        // known distance and is left unchanged.
        int last = -1;
        for (int i = 0; i < length; ++i) {
            _line[i] = first[i * stride];
            if (_line[i] >= far) continue;
            float start = -far;
            for (; last >= 0; --last) {
                const int apex = _apexes[last];
                // Where the new parabola drops below the last one. Two of height 0 at 0 and 4 meet
                // at 16 / 8 = 2. If that is not beyond the last one's own start, the last one is
                // hidden everywhere and is dropped.
                start = (_line[i] - _line[apex] + float(i * i - apex * apex)) / float(2 * (i - apex));
                if (start > _starts[last]) break;
            }
            _apexes[++last] = i;
            _starts[last] = start;
        }
        for (int i = 0, k = 0; i < length && last >= 0; ++i) {
            while (k < last && _starts[k + 1] < float(i)) ++k;
            first[i * stride] = _line[_apexes[k]] + float((i - _apexes[k]) * (i - _apexes[k]));
        }
    }

    Vector2Int _size;
    std::vector<float> _line;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

} // namespace

std::vector<std::uint8_t> distanceField(std::span<const std::uint8_t> coverage, Vector2Int size, int reduction,
                                        int spread) {
    SquaredDistances toInside(size);
    SquaredDistances toOutside(size);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // A partly covered pixel tells how far the edge lies from its centre.
        const float depth = float(coverage[i]) / 255 - 0.5f;
        // Coverage 64 gives a depth of about -0.25: the inside is some 0.06 away, squared, and the
        // outside 0.
        toInside.values[i] = coverage[i] == 0 ? far : depth < 0 ? depth * depth : 0;
        toOutside.values[i] = coverage[i] == 255 ? far : depth > 0 ? depth * depth : 0;
    }
    toInside.spread();
    toOutside.spread();

    // The size must be a multiple of the reduction, or the last pixels would be added to the wrong
    // block.
    const Vector2Int reduced = size / reduction;
    std::vector<float> sums(std::size_t(reduced.x) * reduced.y);
    for (int y = 0, i = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x, ++i)
            sums[y / reduction * reduced.x + x / reduction] +=
                std::sqrt(toOutside.values[i]) - std::sqrt(toInside.values[i]);

    // One factor averages the reduction² pixels of a block, turns their distances into pixels of
    // the field, and makes `spread` of those worth 127.5 levels.
    const float levelsPerSum = 127.5f / float(reduction * reduction * reduction * spread);
    std::vector<std::uint8_t> field(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i)
        field[i] = std::uint8_t(std::clamp(128 + sums[i] * levelsPerSum, 0.0f, 255.0f));
    return field;
}

} // namespace tidelark
