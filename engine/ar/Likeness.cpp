#include "engine/ar/Likeness.h"

#include "engine/render/image/Pixmap.h"

namespace Vantel {
namespace {

/// Along each side of a cell.
constexpr int SamplesPerCell = 8;
/// The mean distance between the colours of two cells, in levels out of 255.
constexpr float Tolerance = 10;

} // namespace

Likeness::Likeness(const Pixmap& picture) {
    constexpr int Samples = Side * SamplesPerCell;
    const auto middle = [](int sample, int length) { return (2 * sample + 1) * length / (2 * Samples); };
    for (int y = 0; y < Samples; ++y) {
        for (int x = 0; x < Samples; ++x) {
            const Color32 pixel = picture.At(middle(x, picture.Width()), middle(y, picture.Height()));
            _cells[y / SamplesPerCell * Side + x / SamplesPerCell] +=
                Vec3{pixel.r, pixel.g, pixel.b} / float{SamplesPerCell * SamplesPerCell};
        }
    }
}

bool Likeness::Matches(const Likeness& other) const {
    float distance = 0;
    for (std::size_t i = 0; i < _cells.size(); ++i) distance += glm::distance(_cells[i], other._cells[i]);
    return distance <= Tolerance * Side * Side;
}

} // namespace Vantel
