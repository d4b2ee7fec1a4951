/*
 * Cooks a document of type Mesh by composing its parts into geometry and packing the result.
 */
#include "engine/render/Mesh.h"
#include "tools/packer/Cooker.h"
#include "tools/packer/mesh/Model.h"

namespace Vantel::Packer {
namespace {

AssetContent CookMesh(const Source& source) {
    return Mesh::Pack(ComposeModel(source.document));
}

const bool registered = RegisterCooker({"Mesh", 2, CookMesh});

} // namespace
} // namespace Vantel::Packer
