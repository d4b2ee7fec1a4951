#pragma once

#include <cstdint>

#include "engine/reflect/Described.h"

namespace Vantel {

/// Sorts objects for cameras and rays. In data, an object without a `layer` is on its parent's.
enum class Layer {
    Default,
    UI,
    Backdrop,
    Room,
    Content,
    Overlay,
    Game,
    Anchor,
    MovePlane,
    TracerObstacles,
    Nodes,
    Hidden
};

/// A set of layers. In data: `Everything`, one name, or a list of names. `Everything`, the default, leaves out `Room`,
/// which is a host's world and not the app's.
struct LayerMask {
    std::uint32_t bits = ~Of(Layer::Room).bits;

    static constexpr LayerMask Of(Layer layer) { return {1u << (static_cast<unsigned>(layer) % 32)}; }
    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(const Data& data, LayerMask& value, ReadContext& context);
};

} // namespace Vantel
