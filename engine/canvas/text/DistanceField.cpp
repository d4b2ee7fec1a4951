/*
 * Finds each pixel's distance to the nearest inside and the nearest outside pixel, and subtracts
 * the two for a signed distance. That happens at the full size of the coverage; only then are
 * blocks of pixels averaged into the smaller field and turned into greys.
 */
#include "engine/canvas/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Vantel {
namespace {

// Marks cells that are no target themselves. It has to be finite, because Crossing subtracts two
// of them and infinities would give no number.
constexpr float Far = 1e10f;

/// Felzenszwalb and Huttenlocher's exact transform, which finds the lower envelope of one parabola a cell.
class DistanceTransform {
public:
    // Columns and rows share these buffers, and the sum of both sides is enough for either.
    // Stretches have one more bound than there are parabolas.
    DistanceTransform(int width, int height)
        : _width(width),
          _height(height),
          _heights(width + height),
          _apexes(width + height),
          _bounds(width + height + 1) {}

    /// Replaces each cell by its least squared distance to another, counting that one's own value.
    void Apply(std::vector<float>& grid) {
        // A squared distance is the sum of its squares in x and y, so a pass over the columns and
        // another over their results give the distance in the plane.
        for (int x = 0; x < _width; ++x) Pass(&grid[x], _width, _height);
        for (int y = 0; y < _height; ++y) Pass(&grid[y * _width], 1, _width);
    }

private:
    // Works on a copy of the cells, since it overwrites them while it still needs their old
    // values. Cells of Far, 0, Far become 1, 0, 1.
    void Pass(float* cells, int stride, int count) {
        for (int i = 0; i < count; ++i) _heights[i] = cells[i * stride];
        _apexes[0] = 0;
        _bounds[0] = -Far;
        _bounds[1] = Far;
        for (int i = 1, last = 0; i < count; ++i) {
            // If the new parabola crosses the last one at or before the start of that one's
            // stretch, the last is nowhere the lowest. It is dropped and the one before it tried.
            float crossing = Crossing(i, _apexes[last]);
            while (last > 0 && crossing <= _bounds[last]) crossing = Crossing(i, _apexes[--last]);
            _apexes[++last] = i;
            _bounds[last] = crossing;
            _bounds[last + 1] = Far;
        }
        // The stretches are in order, so `lowest` only moves forward and the pass takes linear
        // time.
        for (int i = 0, lowest = 0; i < count; ++i) {
            while (_bounds[lowest + 1] < float(i)) ++lowest;
            const int apex = _apexes[lowest];
            cells[i * stride] = _heights[apex] + float((i - apex) * (i - apex));
        }
    }

    // Where the parabolas over a and b meet. With equal heights that is the middle: 4 and 0 give
    // 16 / 8 = 2. The cells must differ, or the divisor is zero.
    float Crossing(int a, int b) const {
        return (_heights[a] - _heights[b] + float(a * a - b * b)) / float(2 * (a - b));
    }

    int _width;
    int _height;
    std::vector<float> _heights;
    std::vector<int> _apexes;
    std::vector<float> _bounds;
};

/// Distances in pixels, positive inside. A partly covered pixel tells how far the outline is from its centre.
std::vector<float> SignedDistances(const GreyBitmap& coverage) {
    std::vector<float> toInside(coverage.pixels.size());
    std::vector<float> toOutside(coverage.pixels.size());
    for (std::size_t i = 0; i < coverage.pixels.size(); ++i) {
        const int covered = coverage.pixels[i];
        // A coverage of 51 gives 0.2 - 0.5 = -0.3: toInside starts at 0.09 and toOutside at 0, and
        // the roots below make it -0.3 again, just outside the outline.
        const float depth = float(covered) / 255 - 0.5f;
        toInside[i] = covered == 0 ? Far : depth < 0 ? depth * depth : 0;
        toOutside[i] = covered == 255 ? Far : depth > 0 ? depth * depth : 0;
    }
    DistanceTransform transform(coverage.width, coverage.height);
    transform.Apply(toInside);
    transform.Apply(toOutside);
    for (std::size_t i = 0; i < toOutside.size(); ++i) toOutside[i] = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    return toOutside;
}

} // namespace

GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int reduction, float spread, float swell) {
    GreyBitmap field{coverage.width / reduction, coverage.height / reduction};
    // Only whole blocks count. Pixels left over at the right and the top are ignored, and a shape
    // smaller than a block gives an empty field.
    if (field.width == 0 || field.height == 0) return {};

    const std::vector<float> distances = SignedDistances(coverage);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float sum = 0;
            for (int row = y * reduction; row < (y + 1) * reduction; ++row) {
                for (int i = 0; i < reduction; ++i) sum += distances[row * coverage.width + x * reduction + i];
            }
            // Two of the divisions average the block, and the third turns its pixels into those of
            // the field. With a reduction of 4, sixteen distances of 8 give 128 / 64 = 2. At a
            // spread of 4 and no swell that is a grey of 0.75, stored as 191.
            const float distance = sum / float(reduction * reduction * reduction) + swell;
            const float grey = std::clamp(0.5f + 0.5f * distance / spread, 0.0f, 1.0f);
            field.pixels.push_back(std::uint8_t(std::lround(grey * 255)));
        }
    }
    return field;
}

} // namespace Vantel
