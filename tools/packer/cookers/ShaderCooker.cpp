/*
 * Parses a shader only to find its errors, and passes the source on unchanged.
 */
#include "engine/render/shading/ShaderSource.h"
#include "tools/packer/Cooker.h"

namespace Vantel::Packer {
namespace {

AssetContent CookShader(const Source& source) {
    try {
        ShaderSource::Parse(AsText(source.bytes));
    } catch (const ShaderError& error) {
        // An empty value that carries just the origin, so that Fail can name the parser's line.
        Data place;
        place.SetOrigin({std::make_shared<const std::string>(source.file.string()), error.Line()});
        place.Fail(error.what());
    }
    return {"Shader", Data::Map(), source.bytes};
}

const bool registered = RegisterCooker({".shader", 1, CookShader});

} // namespace
} // namespace Vantel::Packer
