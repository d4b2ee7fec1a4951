#pragma once

#include "engine/reflect/Data.h"
#include "engine/render/Geometry.h"

namespace Vantel::Packer {

/// Composes the transformed, painted and repeated shapes that a `type: Mesh` file describes, and gives the geometry
/// of each material slot. Throws a `DataError` that points at the part at fault.
std::vector<Geometry> ComposeModel(const Data& document);

} // namespace Vantel::Packer
