#pragma once

#include <string_view>

#include "engine/runtime/Shared.h"

namespace Vantel {

class Shader;

/// One of the few shaders that the engine itself draws with, and so cannot leave to a package; empty for another name.
Shared<Shader> EngineShader(std::string_view name);

} // namespace Vantel
