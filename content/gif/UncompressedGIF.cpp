/*
 * Converts a palette between a list of colours and the four separate channel arrays that
 * FrameCache::Write stores.
 */
#include "content/gif/UncompressedGIF.h"

#include <stdexcept>

namespace Pelmar::Common {

void UncompressedGIF::BuildRGBATables() {
    // Emptied first, so a repeated call does not append a second palette.
    _r = _g = _b = _a = {};
    for (const Vantel::Color32 color : ColorTable) {
        _r.push_back(color.r);
        _g.push_back(color.g);
        _b.push_back(color.b);
        _a.push_back(color.a);
    }
}

void UncompressedGIF::BuildColorTable() {
    const std::size_t size = _r.size();
    // Checked before ColorTable is touched, so a mismatch throws and leaves it as it was.
    if (_g.size() != size || _b.size() != size || _a.size() != size) {
        throw std::runtime_error("UncompressedGif::BuildColorTable : bad RGBA Size");
    }
    ColorTable.resize(size);
    for (std::size_t i = 0; i < size; ++i) ColorTable[i] = {_r[i], _g[i], _b[i], _a[i]};
}

} // namespace Pelmar::Common
