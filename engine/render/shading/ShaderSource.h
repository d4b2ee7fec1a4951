#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Vantel {

enum class BlendMode { Opaque, Alpha, Add };
/// `Write` tests and writes depth; `Test` only tests it.
enum class DepthMode { Write, Test, Off };
enum class CullMode { Back, Front, None };
enum class PropertyKind { Float, Vector, Color, Texture };

struct ShaderProperty {
    std::string name;
    PropertyKind kind;
    Vec4 initial;
};

struct ShaderPass {
    BlendMode blend = BlendMode::Opaque;
    DepthMode depth = DepthMode::Write;
    CullMode cull = CullMode::Back;
    /// GLSL ES 3.00 that defines `vec4 shade()`, on the lines that it had in the shader's text.
    std::string code;
    /// Whether the code calls `lampLight`: only then are the lamps worth sending.
    bool usesLamps = false;
    /// Whether the code tests `#if UV1_X_ON` (and `_Y_`, `_Z_`): whether some vertex of the mesh's part has that
    /// channel of `vUv1` other than 0. Only then is it compiled for each way that the parts use them.
    bool testsUv1 = false;
};

/// A shader's text is malformed.
class ShaderError : public std::runtime_error {
public:
    ShaderError(int line, const std::string& message) : std::runtime_error(message), _line(line) {}

    int Line() const { return _line; }

private:
    int _line;
};

/// The text of a shader, taken apart: GLSL among directives that begin with "@" (see docs/content.md).
struct ShaderSource {
    std::string name;
    /// The first is always the main texture, and each texture is followed by its tiling.
    std::vector<ShaderProperty> properties;
    /// At least one.
    std::vector<ShaderPass> passes;
    /// The places in `properties` of those, other than textures, that the code tests as `#if _Name_ON`: whether the
    /// material's value is not 0. Each is compiled both ways, so that nothing is worked out only to be multiplied by 0.
    std::vector<std::size_t> switches;

    /// Throws `ShaderError`. The GLSL itself is checked only by the device that compiles it.
    static ShaderSource Parse(std::string_view text);
};

} // namespace Vantel
