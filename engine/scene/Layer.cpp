/*
 * Reads a layer mask from data, given as one text or as a list whose layers are joined.
 */
#include "engine/scene/Layer.h"

#include "engine/reflect/Codec.h"

namespace Vantel {

void Codec<LayerMask>::Read(const Data& data, LayerMask& value, ReadContext&) {
    if (data.IsText()) {
        value = data.AsText() == "Everything" ? LayerMask{} : LayerMask::Of(ReadAs<Layer>(data));
        return;
    }
    // Clears the default layers first, so an empty list gives an empty mask.
    value.bits = 0;
    for (const Data& name : data.Items()) value.bits |= LayerMask::Of(ReadAs<Layer>(name)).bits;
}

} // namespace Vantel
