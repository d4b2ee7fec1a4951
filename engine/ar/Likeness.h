#pragma once

#include <array>

#include "engine/math/Vector.h"

namespace Vantel {

class Pixmap;

/// A picture boiled down to a few cells of colour: enough to know it again at another size or in another format.
class Likeness {
public:
    explicit Likeness(const Pixmap& picture);

    bool Matches(const Likeness& other) const;

private:
    static constexpr int Side = 16;

    std::array<Vec3, Side * Side> _cells{};
};

} // namespace Vantel
